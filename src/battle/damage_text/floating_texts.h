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
  /// How far it may stray to either side, so that texts in quick succession do not hide each other.
  float Drift;
  AnimationCurve Scale;
  AnimationCurve Alpha;
};

/// Lets short texts rise from points of its rectangle and fade. Labels that have faded are used again.
class FloatingTexts final : public Component {
 public:
  FloatingTexts(SceneObject& object, OrderedMap<std::string, FloatingTextStyle> styles);

  /// `key` must name one of the styles.
  void AddText(const std::string& text, Vector3 position, const std::string& key);

 private:
  struct Entry {
    const FloatingTextStyle* Style;
    Text* Label;
    Vector2 Start{0};
    float Drift = 0;
    float Age = 0;

    bool IsShowing() const { return Label->Object().ActiveSelf(); }
  };

  Entry& TakeEntry(const FloatingTextStyle& style);
  void Update() override;
  static void Animate(const Entry& entry);

  const OrderedMap<std::string, FloatingTextStyle> _styles;
  std::vector<Entry> _entries;
  /// Successive texts stray to opposite sides.
  float _side = 1;
};

}
