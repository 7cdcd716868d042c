/*
 * Follows the hero's health and shows it as the strength of a tint. The constructor waits for a
 * fighter who is no enemy to be added, and from then on each change of its health sets the tint
 * anew.
 */
#include "battle/damage_screen/damage_screen_controller.h"

#include "platform/core/numbers.h"

namespace Game::DamageScreen::inline Controllers {

using Common::Character::ECharacterParams;

namespace {

constexpr float LowHealth = 0.5f;

}

DamageScreenController::DamageScreenController(Characters::ICharacterStorage& characters, DamageScreenView& view)
    : _view(view) {
  _subscriptions += characters.OnCharacterAdd.Subscribe([this](Characters::ICharacter& added) {
    if (!added.IsEnemy()) Watch(added.Model());
  });
}

void DamageScreenController::Watch(Common::Character::ICharacterModel& hero) {
  _subscriptions += hero.OnChangeParam.Subscribe([this, &hero](ECharacterParams changed, float value) {
    // The maximum is read afresh at each change of health.
    if (changed == ECharacterParams::Hp) ShowHealth(Fraction(value, hero[ECharacterParams::MaxHp]));
  });
}

void DamageScreenController::ShowHealth(float fraction) {
  Image& tint = _view.Background;
  tint.SetEnabled(fraction <= LowHealth);
  // The tint starts unseen and grows evenly: alpha is 0 at half health, 0.5 at a quarter and 1 at
  // none.
  if (tint.Enabled()) tint.SetColor(tint.Color().WithAlpha(1 - fraction / LowHealth));
}

}
