#include "battle/damage_text/floating_texts.h"

#include <algorithm>

#include "platform/scene/scene.h"

namespace Game::DamageText::inline Views {

FloatingTexts::FloatingTexts(SceneObject& object, OrderedMap<std::string, FloatingTextStyle> styles)
    : Component(object), _styles(std::move(styles)) {
  UpdateEveryFrame(EFramePhase::Animation);
}

void FloatingTexts::AddText(const std::string& text, Vector3 position, const std::string& key) {
  Entry& entry = TakeEntry(_styles.At(key));
  _side = -_side;
  entry.Start = Vector2(position);
  entry.Drift = _side * entry.Style->Drift * Object().Scene().Looks().Range(0.4f, 1.0f);
  entry.Age = 0;
  entry.Label->SetText(text);

  SceneObject& label = entry.Label->Object();
  label.SetSiblingIndex(CountOf(Object().Children()) - 1);
  label.SetActive(true);
  Animate(entry);
}

FloatingTexts::Entry& FloatingTexts::TakeEntry(const FloatingTextStyle& style) {
  for (Entry& entry : _entries) {
    if (entry.Style == &style && !entry.IsShowing()) return entry;
  }
  return _entries.emplace_back(Entry{&style, &Object().Instantiate(style.Label)});
}

void FloatingTexts::Update() {
  // Texts hang still in a pause, but a sped-up battle leaves the player as long to read them.
  const Time& time = Object().Scene().Time();
  const float seconds = std::min(time.DeltaTime(), time.UnscaledDeltaTime());

  for (Entry& entry : _entries) {
    if (!entry.IsShowing()) continue;
    entry.Age += seconds;
    if (entry.Age < entry.Style->Seconds) {
      Animate(entry);
    } else {
      entry.Label->Object().SetActive(false);
    }
  }
}

void FloatingTexts::Animate(const Entry& entry) {
  const FloatingTextStyle& style = *entry.Style;
  const float life = entry.Age / style.Seconds;
  const Vector2 offset{entry.Drift * Ease(EEase::OutCubic, life), style.Height.Evaluate(life)};

  Text& label = *entry.Label;
  label.Transform().SetAnchoredPosition(entry.Start + offset);
  label.Object().SetLocalScale(Vector3(style.Scale.Evaluate(life)));
  label.SetColor(label.Color().WithAlpha(style.Alpha.Evaluate(life)));
}

}
