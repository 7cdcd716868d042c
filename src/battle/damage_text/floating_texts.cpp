/*
 * Shows short texts that rise or sink, fade and keep clear of each other. AddText takes a label,
 * sets its course and puts it at the front of the showing list; Update ages the entries and moves
 * those that have run out to the faded list, from which TakeLabel serves later texts. Animate
 * places everything and relies on the order of the list, newest first.
 */
#include "battle/damage_text/floating_texts.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/scene.h"

namespace Game::DamageText::inline Views {
namespace {

/// Texts whose middles are further apart than this do not push each other.
constexpr float TextBreadth = 120;
/// The part of a font's size that its digits take.
constexpr float DigitHeight = 0.88f;

}

FloatingTexts::FloatingTexts(SceneObject& object, OrderedMap<std::string, FloatingTextStyle> styles,
                             FloatingTextCeiling ceiling)
    : Component(object), _styles(std::move(styles)), _ceiling(ceiling) {
  UpdateEveryFrame(EFramePhase::Animation);
}

void FloatingTexts::AddText(const std::string& text, Vector3 position, const std::string& key) {
  const FloatingTextStyle& style = _styles.At(key);
  Text& label = TakeLabel(style);
  label.SetText(text);
  // A reused label may sit anywhere among its siblings, so it is moved to the end.
  label.Object().SetSiblingIndex(CountOf(Object().Children()) - 1);
  label.Object().SetActive(true);

  const float ceiling = RectTransform::Of(Object()).LocalRect().Max().y - _ceiling.Headroom;
  // The end of the height curve decides. With a ceiling of 400, a text from 350 that would rise by
  // 100 sinks instead.
  const bool sinks = position.y + style.Height.Evaluate(1) > ceiling;
  if (sinks) position.y -= _ceiling.Drop;
  const float drift = Object().Scene().Looks().Range(-style.Drift, style.Drift);
  _showing.insert(_showing.begin(), Entry{&style, &label, Vector2(position), drift, sinks ? -1.0f : 1.0f});
  // Places the new label at once; otherwise it would stand where its last use left it until the
  // next update.
  Animate();
}

Text& FloatingTexts::TakeLabel(const FloatingTextStyle& style) {
  // A label fits only the style it was made from, so styles are compared by address.
  const auto faded = std::ranges::find(_faded, &style, &Entry::Style);
  if (faded == _faded.end()) return Object().Instantiate(style.Label);
  Text& label = *faded->Label;
  _faded.erase(faded);
  return label;
}

void FloatingTexts::Update() {
  // Texts hang still in a pause, but a sped-up battle leaves the player as long to read them.
  const Time& time = Object().Scene().Time();
  // At double speed a frame of 0.02 real seconds ages a text by 0.02, not 0.04.
  for (Entry& entry : _showing) entry.Age += std::min(time.DeltaTime(), time.UnscaledDeltaTime());

  std::erase_if(_showing, [this](const Entry& entry) {
    if (entry.Life() < 1) return false;
    entry.Label->Object().SetActive(false);
    _faded.push_back(entry);
    return true;
  });
  Animate();
}

void FloatingTexts::Animate() {
  for (auto entry = _showing.begin(); entry != _showing.end(); ++entry) {
    Text& label = *entry->Label;
    // The scale must be set before the letter heights are compared below, since they depend on it.
    label.Object().SetLocalScale(Vector3(entry->Style->Scale.Evaluate(entry->Life())));
    label.SetColor(label.Color().WithAlpha(entry->Style->Alpha.Evaluate(entry->Life())));

    Vector2 position = entry->Position();
    for (auto newer = _showing.begin(); newer != entry; ++newer) {
      // Newer entries come earlier in the list, so their labels already stand at this frame's
      // positions.
      const Vector2 apart = position - newer->Label->Transform().AnchoredPosition();
      const float room = (entry->LetterHeight() + newer->LetterHeight()) / 2;
      if (std::abs(apart.x) >= TextBreadth || std::abs(apart.y) >= room) continue;
      // Leaves the two exactly one room apart. With a room of 44, a rising text 10 above a newer
      // one is pushed up by 34; a sinking one would be pushed down by 54.
      const float push = entry->Direction * room - apart.y;
      // The start moves too, so the push lasts beyond this frame.
      entry->Start.y += push;
      position.y += push;
    }
    label.Transform().SetAnchoredPosition(position);
  }
}

Vector2 FloatingTexts::Entry::Position() const {
  // The drift slows down as it goes: at half its life a text has covered 0.875 of it.
  return Start + Vector2(Drift * Ease(EEase::OutCubic, Life()), Direction * Style->Height.Evaluate(Life()));
}

float FloatingTexts::Entry::LetterHeight() const {
  return Label->Format().Size * Label->Object().LocalScale().y * DigitHeight;
}

}
