#pragma once

#include "battle/characters/characters.h"
#include "battle/damage_screen/damage_screen.h"

namespace Game::DamageScreen::inline Controllers {

/// Tints the screen once the hero is down to half its health, and ever more as the rest goes.
class DamageScreenController final : public IDamageScreenController {
 public:
  DamageScreenController(Characters::ICharacterStorage& characters, DamageScreenView& view);

 private:
  void Watch(Common::Character::ICharacterModel& hero);
  void ShowHealth(float fraction);

  DamageScreenView& _view;
  Subscriptions _subscriptions;
};

}
