#pragma once

#include "battle/characters/characters.h"
#include "battle/raycast_system/raycast_system.h"
#include "platform/scene/scene.h"

namespace Game::Systems::RaycastSystem::inline Controllers {

/// Turns a tap into the hero's target. A tap that misses keeps a living target, or else takes the nearest enemy.
class RaycastController final : public IRaycastController {
 public:
  RaycastController(Scene& scene, Game::Characters::ICharacterStorage& characters)
      : _scene(scene), _characters(characters) {}

  Game::Characters::ICharacter* Raycast() override;

 private:
  Game::Characters::ICharacter* EnemyUnderPointer() const;

  Scene& _scene;
  Game::Characters::ICharacterStorage& _characters;
};

}
