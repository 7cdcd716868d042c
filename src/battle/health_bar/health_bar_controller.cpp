/*
 * Draws one fighter's level and health and keeps the bar placed over it. The constructor sets
 * label, fill and position itself, so the bar is complete before the first parameter event
 * arrives.
 */
#include "battle/health_bar/health_bar_controller.h"

#include "battle/ui/world_to_layer.h"
#include "platform/core/numbers.h"

namespace Game::Systems::HealthBar::inline Controllers {

using Common::Character::ECharacterParams;

namespace {

constexpr float TextHeightOverBar = 15;

}

HealthBarController::HealthBarController(HealthBarView& view, const Game::Characters::ICharacter& character,
                                         RectTransform& layer, int level)
    : _view(view), _character(character), _layer(layer) {
  view.LevelLabel.SetText(std::to_string(level));
  view.HpBar.SetFillAmount(1);
  Move();
  _subscriptions += character.Model().OnChangeParam.Subscribe(
      [this](ECharacterParams changed, float value) { ShowHealth(changed, value); });
}

void HealthBarController::Move() {
  _view.Object().SetLocalPosition({UI::PointOver(_character.CharacterView()->HealthBarTransform, _layer), 0});
}

Vector3 HealthBarController::DamageTextSpawnPosition() const {
  // Built on the bar's own position, so it is as recent as the last Move.
  return _view.Object().LocalPosition() + Axis::Up * TextHeightOverBar;
}

void HealthBarController::ShowHealth(ECharacterParams changed, float value) {
  using enum ECharacterParams;
  if (changed != Hp && changed != MaxHp) return;

  // The event's value decides, not the model's Hp. At 0 or below the bar hides, and nothing in
  // this class shows it again.
  if (value > 0) {
    _view.HpBar.SetFillAmount(Fraction(_character.Model()[Hp], _character.Model()[MaxHp]));
  } else {
    _view.Object().SetActive(false);
  }
}

}
