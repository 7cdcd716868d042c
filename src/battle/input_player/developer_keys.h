#pragma once

#include "battle/attack/attack.h"
#include "battle/characters/characters.h"
#include "battle/input_player/input_player.h"
#include "battle/world_state/world_state.h"

namespace Game::InputPlayer::inline Controllers {

/// A developer key that does something to the living hero.
class HeroKeyListener : public Interface {
 protected:
  HeroKeyListener(EInputButton button, IInputController& input, Characters::ICharacterStorage& characters,
                  WorldState::IWorldStateProxyController& world);

 private:
  virtual void Apply(Characters::ICharacter& hero) = 0;

  Subscriptions _subscriptions;
};

/// Takes a fifth of the hero's full health, whatever its armour.
class SpendHpController final : public HeroKeyListener {
 public:
  SpendHpController(IInputController& input, Characters::ICharacterStorage& characters,
                    WorldState::IWorldStateProxyController& world, Attack::ITakeDamageController& damage)
      : HeroKeyListener(EInputButton::TestSpendHp, input, characters, world), _damage(damage) {}

 private:
  void Apply(Characters::ICharacter& hero) override;

  Attack::ITakeDamageController& _damage;
};

/// Restores a tenth of the hero's full health.
class AddHpController final : public HeroKeyListener {
 public:
  AddHpController(IInputController& input, Characters::ICharacterStorage& characters,
                  WorldState::IWorldStateProxyController& world)
      : HeroKeyListener(EInputButton::AddHp, input, characters, world) {}

 private:
  void Apply(Characters::ICharacter& hero) override;
};

/// Restores a tenth of the hero's full resource.
class AddResourceController final : public HeroKeyListener {
 public:
  AddResourceController(IInputController& input, Characters::ICharacterStorage& characters,
                        WorldState::IWorldStateProxyController& world)
      : HeroKeyListener(EInputButton::AddResource, input, characters, world) {}

 private:
  void Apply(Characters::ICharacter& hero) override;
};

}
