/*
 * Declares the parts that create the hero's skill buttons and find them again. The spawner starts
 * the work, the factory makes each button and keeps its controller alive, and the storage maps a
 * skill to both without owning either.
 */
#pragma once

#include "battle/world_state/world_state.h"
#include "skills/buttons/skill_view.h"
#include "skills/buttons/skill_view_controller.h"

namespace Game::Skills::inline Controllers {

/// Finds the hero's skill buttons by their skills.
class SkillViewsStorage final : public ISkillViewsStorage {
 public:
  void AddSkill(ESkillType type, SkillView& view, ISkillViewController& skillViewController) override;
  // Forgets the entry only; the view stays in the window and its controller stays with the
  // factory.
  void RemoveSkill(ESkillType type) override { _buttons.Remove(type); }
  // A skill without an entry yields a default Entry, whose pointers are null.
  SkillView* GetSkillView(ESkillType type) const override { return _buttons.ValueOr(type).View; }
  ISkillViewController* GetSkillViewController(ESkillType type) const override {
    return _buttons.ValueOr(type).Controller;
  }

 private:
  struct Entry {
    SkillView* View = nullptr;
    ISkillViewController* Controller = nullptr;
  };

  OrderedMap<ESkillType, Entry> _buttons;
};

/// Makes skill buttons and owns their controllers.
class SkillFactory final : public ISkillFactory {
 public:
  SkillFactory(const Template<SkillView>& button, SkillCanvasView& window, ISkillExecutor& executor,
               Characters::ICharacterStorage& characters, Player::IPlayerActionHandler& playerActions,
               ISkillViewsStorage& buttons, Common::Skill::ISkillModelController& skillModels);

  void CreateSkill(ESkillType skillType) override;

 private:
  const Template<SkillView>& _button;
  SkillCanvasView& _window;
  ISkillExecutor& _executor;
  Characters::ICharacterStorage& _characters;
  Player::IPlayerActionHandler& _playerActions;
  ISkillViewsStorage& _buttons;
  Common::Skill::ISkillModelController& _skillModels;
  // Held by pointer so that a controller keeps its address when the vector grows. The storage
  // points to it, and its subscriptions capture its this.
  std::vector<std::unique_ptr<SkillViewController>> _controllers;
};

/// Has the buttons of the selected hero's loadout made as the battle starts.
class SkillSpawnerController final : public ISkillSpawnerController {
 public:
  SkillSpawnerController(WorldState::IWorldStateProxyController& world, ISkillFactory& factory,
                         Common::Character::ICharacterDataStorage& roster,
                         Common::Character::ICharacterSkillDataStorage& loadouts);

 private:
  // Its callback refers to the constructor's factory, roster and loadouts directly, so these must
  // outlive it.
  Subscription _phaseChanged;
};

}
