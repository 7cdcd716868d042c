/*
 * Declares the concrete fighter, which ties together its numbers, animator, view and target. It
 * owns its static data, model and animator controller, while the view and the target belong to
 * others.
 */
#pragma once

#include <memory>

#include "battle/characters/character.h"

namespace Game::Characters::inline Controllers {

/// A fighter: its numbers, its model on the field and its target.
class Character final : public ICharacter {
 public:
  Character(Data::CharacterStaticData staticData, std::unique_ptr<Common::Character::ICharacterModel> model,
            std::unique_ptr<ICharacterAnimatorController> animatorController, Common::Character::CharacterView& view);

  Common::Character::ICharacterModel& Model() const override { return *_model; }
  ICharacterAnimatorController& AnimatorController() const override { return *_animatorController; }
  ICharacter* Target() const override { return _target; }
  void SetTarget(ICharacter* target) override;
  Common::Character::CharacterView* CharacterView() const override { return _view.Get(); }
  Data::CharacterStaticData& CharacterStaticData() const override { return *_staticData; }
  Vector3 Position() const override;
  void Move(Vector3 direction) override;
  void Dispose() override;
  // Drops the target listeners that Dispose leaves in place for a hero.
  void HeroDispose() override { OnChangeTarget.Clear(); }

 private:
  std::unique_ptr<Data::CharacterStaticData> _staticData;
  std::unique_ptr<Common::Character::ICharacterModel> _model;
  std::unique_ptr<ICharacterAnimatorController> _animatorController;
  // A handle, because the view can be gone before the fighter is. CharacterView then returns null.
  Handle<Common::Character::CharacterView> _view;
  // Not owned, and null until the fighter is engaged.
  ICharacter* _target = nullptr;
  // Holds a real place only after Dispose. Position falls back on it once the view is gone.
  Vector3 _placeOfDeath{0};
};

}
