#pragma once

#include "battle/characters/characters.h"
#include "battle/world_state/world_state.h"
#include "frame/game_mode/game_mode_enums.h"
#include "frame/mediators/mediators.h"

namespace Game::Characters::inline Controllers {

/// Lets dead enemies sink into the ground while the hero walks on, and destroys them once they are under it.
class CharacterTemplatesCleaner final : public ICharacterTemplatesCleaner, public Common::Mediators::IUpdatable {
 public:
  CharacterTemplatesCleaner(Common::GameMode::EGameType gameType, WorldState::IWorldStateProxyController& world)
      : _gameType(gameType), _world(world) {}

  void AddCharacter(Common::Character::CharacterView& characterView) override;
  void Update(float deltaTime) override;

 private:
  bool IsHeroWalkingOn() const;

  Common::GameMode::EGameType _gameType;
  WorldState::IWorldStateProxyController& _world;
  std::vector<SceneObject*> _destroyList;
};

}
