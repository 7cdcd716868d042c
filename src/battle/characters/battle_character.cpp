/*
 * Implements a fighter's target, movement and death. Its position comes from the view while that
 * exists and afterwards from the place saved by Dispose.
 */
#include "battle/characters/battle_character.h"

namespace Game::Characters::inline Controllers {

Character::Character(Data::CharacterStaticData staticData, std::unique_ptr<Common::Character::ICharacterModel> model,
                     std::unique_ptr<ICharacterAnimatorController> animatorController,
                     Common::Character::CharacterView& view)
    : _staticData(std::make_unique<Data::CharacterStaticData>(std::move(staticData))),
      _model(std::move(model)),
      _animatorController(std::move(animatorController)),
      _view(view) {}

void Character::SetTarget(ICharacter* target) {
  OnChangeTarget.Raise(_target, target);
  _target = target;
}

Vector3 Character::Position() const { return _view ? _view->Object().Position() : _placeOfDeath; }

// Needs the view to exist, unlike Position.
void Character::Move(Vector3 direction) { _view->Object().SetPosition(Position() + direction); }

void Character::Dispose() {
  // Saved before OnDie is raised, while the view can still be read.
  _placeOfDeath = Position();
  OnDie.Raise();
  // Clearing the listeners means that a second death, after a revival, reaches only those added
  // since.
  OnDie.Clear();
  // The hero may be revived, and then still needs its target outlined.
  if (IsEnemy()) OnChangeTarget.Clear();
}

}
