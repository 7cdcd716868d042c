/*
 * Collects the bodies of dead enemies and lowers them a little on each update, but just in the
 * phases in which the hero walks on; otherwise they stay where they are.
 */
#include "battle/characters/character_templates_cleaner.h"

#include "battle/characters/road.h"

namespace Game::Characters::inline Controllers {

using Common::GameMode::EGameType;

void CharacterTemplatesCleaner::AddCharacter(Common::Character::CharacterView& characterView) {
  _destroyList.push_back(&characterView.Object());
}

void CharacterTemplatesCleaner::Update(float deltaTime) {
  if (!IsHeroWalkingOn()) return;

  const float scroll = _gameType == EGameType::Classic ? FloorSpeed * deltaTime : 0;
  std::erase_if(_destroyList, [&](SceneObject* corpse) {
    const float height = corpse->LocalScale().y;
    // The speed follows the height, so bodies of any size take equally long: with height 2, one
    // sinks 2 units a second and from y 0 reaches -2 after one second.
    corpse->SetPosition(corpse->Position() - Vector3(0, deltaTime * height, scroll));
    const bool hasSunk = corpse->Position().y <= -height;
    if (hasSunk) corpse->Destroy();
    return hasSunk;
  });
}

bool CharacterTemplatesCleaner::IsHeroWalkingOn() const {
  using enum WorldState::EWorldState;
  const auto phase = _world.CurrentState();
  return _gameType == EGameType::Classic ? phase == PlayNotify || phase == Play || phase == ChestWalk
                                         : phase == EndWave;
}

}
