/*
 * Implements regeneration once in a base class and derives a type for each kind of resource, which
 * differ only in the kind they report.
 */
#pragma once

#include "battle/param/param.h"
#include "battle/resource/resource.h"

namespace Game::Systems::Resource::inline Controllers {

/// Fills a fighter's resource by its `ResourceRegen` for every second of fighting.
class SteadyResourceController : public IResourceController {
 public:
  // The dispatcher compares this with the character's own kind to decide whether to call
  // `Execute`.
  Common::Character::EResourceType ResourceType() const override { return _type; }
  void Execute(Game::Characters::ICharacter& character, float deltaTime, WorldState::EWorldState worldState) override;

 protected:
  // Protected, so that a controller can be made only through a derived type that fixes its kind.
  SteadyResourceController(Param::IModifiersStorage& modifiers, Common::Character::EResourceType type)
      : _modifiers(modifiers), _type(type) {}

 private:
  // Not owned. It is asked again on each step, so a changed modifier takes effect at once.
  Param::IModifiersStorage& _modifiers;
  Common::Character::EResourceType _type;
};

/// Regenerates mana.
struct MannaResourceController final : SteadyResourceController {
  // Each kind is a type of its own so that the container can bind it separately. A further kind
  // needs such a type and a line in `BindResourceControllers`.
  explicit MannaResourceController(Param::IModifiersStorage& modifiers)
      : SteadyResourceController(modifiers, Common::Character::EResourceType::Manna) {}
};

/// Regenerates fury.
struct FurryResourceController final : SteadyResourceController {
  explicit FurryResourceController(Param::IModifiersStorage& modifiers)
      : SteadyResourceController(modifiers, Common::Character::EResourceType::Furry) {}
};

/// Regenerates energy.
struct EnergyResourceController final : SteadyResourceController {
  explicit EnergyResourceController(Param::IModifiersStorage& modifiers)
      : SteadyResourceController(modifiers, Common::Character::EResourceType::Energy) {}
};

}
