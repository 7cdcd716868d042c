/*
 * Lets single keys change the living hero's health and resource. The shared listener checks the
 * button, the pause and that a hero is alive, then hands the hero to the subclass's Apply.
 */
#include "battle/input_player/developer_keys.h"

#include "battle/param/combat_formulas.h"

namespace Game::InputPlayer::inline Controllers {

using Characters::ICharacter;
using Common::Character::ECharacterParams;

namespace {

void RestoreTenth(Common::Character::ICharacterModel& model, ECharacterParams param, ECharacterParams maximum) {
  // With a maximum of 200 and a value of 190, 20 is added and AddWithin cuts the result to 200.
  Param::AddWithin(model, param, maximum, model[maximum] * 0.1f);
}

}

HeroKeyListener::HeroKeyListener(EInputButton button, IInputController& input,
                                 Characters::ICharacterStorage& characters,
                                 WorldState::IWorldStateProxyController& world) {
  _subscriptions += input.OnButtonClicked.Subscribe([this, button, &characters, &world](EInputButton clicked) {
    if (clicked != button || world.CurrentState() == WorldState::EWorldState::Pause) return;
    if (ICharacter* hero = characters.LivingPlayer()) Apply(*hero);
  });
}

void SpendHpController::Apply(ICharacter& hero) {
  // Goes through the damage controller instead of writing Hp: a MaxHp of 500 gives a hit of 100.
  _damage.TakeDamage(&hero, hero.Model()[ECharacterParams::MaxHp] / 5);
}

void AddHpController::Apply(ICharacter& hero) {
  auto& model = hero.Model();
  // Without this check, health above the maximum would be cut down to it.
  if (model[ECharacterParams::Hp] < model[ECharacterParams::MaxHp]) {
    RestoreTenth(model, ECharacterParams::Hp, ECharacterParams::MaxHp);
  }
}

void AddResourceController::Apply(ICharacter& hero) {
  RestoreTenth(hero.Model(), ECharacterParams::Resource, ECharacterParams::MaxResource);
}

}
