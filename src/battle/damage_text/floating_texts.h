#pragma once

#include <string>
#include <vector>

#include "platform/core/easing.h"
#include "platform/core/ordered_map.h"
#include "platform/ui/text.h"

namespace Game::DamageText::inline Views {

/// How the texts of one key look and move. The curves run over a text's life, from 0 to 1.
struct FloatingTextStyle {
  /// Anchored to the middle of its parent.
  Template<Text> Label;
  float Seconds;
  /// Canvas units above the starting point.
  AnimationCurve Height;
  /// How far it may stray to either side.
  float Drift;
  AnimationCurve Scale;
  AnimationCurve Alpha;
};

/// What becomes of a text that has no room to rise: it sinks instead.
struct FloatingTextCeiling {
  /// The strip along the top edge into which no text rises.
  float Headroom;
  /// How far under its point a sinking text starts, to be clear of what it would have risen from.
  float Drop;
};

/// Lets short texts rise from points of its rectangle and fade. A new text pushes older ones on out of its way.
class FloatingTexts final : public Component {
 public:
  FloatingTexts(SceneObject& object, OrderedMap<std::string, FloatingTextStyle> styles, FloatingTextCeiling ceiling);

  /// `key` must name one of the styles.
  void AddText(const std::string& text, Vector3 position, const std::string& key);

 private:
  struct Entry {
    const FloatingTextStyle* Style;
    Text* Label;
    Vector2 Start{0};
    float Drift = 0;
    /// 1 for a text that rises, -1 for one that sinks.
    float Direction = 1;
    float Age = 0;

    float Life() const { return Age / Style->Seconds; }
    Vector2 Position() const;
    float LetterHeight() const;
  };

  Text& TakeLabel(const FloatingTextStyle& style);
  void Update() override;
  void Animate();

  const OrderedMap<std::string, FloatingTextStyle> _styles;
  FloatingTextCeiling _ceiling;
  /// The newest first.
  std::vector<Entry> _showing;
  /// Their labels are used again.
  std::vector<Entry> _faded;
};

}
