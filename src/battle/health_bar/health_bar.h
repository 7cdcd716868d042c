#pragma once

#include "battle/characters/character.h"

namespace Game::Systems::HealthBar::inline Interfaces {

/// The bar over one enemy's head.
struct IHealthBarController : Interface {
  /// Places the bar over its fighter.
  virtual void Move() = 0;
  /// Where the fighter's floating texts start, in the space of the bar layer.
  virtual Vector3 DamageTextSpawnPosition() const = 0;
};

struct IHealthBarFactory : Interface {
  virtual IHealthBarController& CreateHealthBar(Game::Characters::ICharacter& character, int level) = 0;
};

struct IHealthBarStorage : Interface {
  virtual void AddHealthBar(const Game::Characters::ICharacter& character, IHealthBarController& bar) = 0;
  virtual void RemoveHealthBar(const IHealthBarController& bar) = 0;
  virtual IHealthBarController* HealthBarByCharacter(const Game::Characters::ICharacter& character) const = 0;
};

struct IHealthBarSystem : Interface {
  virtual void AddBar(IHealthBarController& bar) = 0;
  virtual void RemoveBar(const IHealthBarController& bar) = 0;
};

struct IHealthBarDisplayController : Interface {};

}
