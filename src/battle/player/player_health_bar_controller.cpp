/*
 * Shows the hero's health and resource in two gauges, each a bar with a text. When a character
 * that is not an enemy is added, both gauges are drawn from its model and then follow the model's
 * change events. A redraw sets the bar each time, but the text only when its rounded numbers
 * differ.
 */
#include "battle/player/player_health_bar_controller.h"

#include "platform/core/numbers.h"
#include "platform/core/texts.h"

namespace Game::Player::inline Controllers {

using Common::Character::ECharacterParams;
using Common::Character::ICharacterModel;

PlayerHealthBarController::PlayerHealthBarController(Characters::ICharacterStorage& characters,
                                                     PlayerHealthBarCanvasView& view,
                                                     const CharacterClassResources& resources)
    : _health{ECharacterParams::Hp, ECharacterParams::MaxHp, view.HealthBarImage, view.HealthBarValueText},
      _resource{ECharacterParams::Resource, ECharacterParams::MaxResource, view.ManaBarImage, view.ManaBarValueText} {
  _subscriptions += characters.OnCharacterAdd.Subscribe([this, &resources](Characters::ICharacter& added) {
    if (added.IsEnemy()) return;
    _resource.Bar.SetColor(resources.Resource(added.CharacterStaticData().ResourceType));
    Watch(added.Model(), _health);
    Watch(added.Model(), _resource);
  });
}

void PlayerHealthBarController::Watch(ICharacterModel& hero, Gauge& gauge) {
  // The event tells only of later changes, so the starting values must be drawn here.
  gauge.Show(hero);
  _subscriptions += hero.OnChangeParam.Subscribe([&hero, &gauge](ECharacterParams changed, float) {
    if (changed == gauge.Value || changed == gauge.Maximum) gauge.Show(hero);
  });
}

void PlayerHealthBarController::Gauge::Show(const ICharacterModel& model) {
  Bar.SetFillAmount(Fraction(model[Value], model[Maximum]));

  // A rise from 149.6 to 150.2 out of 200 moves the bar, but both round to 150/200 and the text is
  // left alone. The initial pair of -1 matches no real values, so the first call writes.
  const std::pair numbers{RoundToInt(model[Value]), RoundToInt(model[Maximum])};
  if (numbers == Written) return;
  Written = numbers;
  Numbers.SetText(Format("{0}/{1}", numbers.first, numbers.second));
}

}
