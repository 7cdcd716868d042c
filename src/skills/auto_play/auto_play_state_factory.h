/*
 * Declares the factory that builds the list of rules a chooser works with. It keeps references to
 * its services, which must outlive it.
 */
#pragma once

#include <functional>

#include "platform/core/container.h"
#include "skills/auto_play/auto_play.h"
#include "skills/skills.h"

namespace Game::AutoPlay::inline Controllers {

/// Gives a fighter a rule for each of its skills, and a duel's opponent the skills themselves.
class AutoPlayStateFactory final : public IAutoPlayStateFactory {
 public:
  AutoPlayStateFactory(Container& container, const All<Skills::ISkillController>& skillControllers,
                       Common::Character::ICharacterSkillDataStorage& loadouts,
                       Common::Character::ICharacterDataStorage& roster,
                       Common::Skill::ISkillsProgressStorage& progress,
                       Common::Skill::ISkillModelController& skillModels);

  AutoPlayStates CreateCharacterStates(ICharacter& character) override;

 private:
  // Every call draws anew and sets up the enemy skill models again, so the returned loadout is the
  // one those models belong to.
  Common::Character::Loadout CreateEnemySkillsModels(Common::Character::ECharacterType type);

  Common::Character::ICharacterSkillDataStorage& _loadouts;
  Common::Character::ICharacterDataStorage& _roster;
  Common::Skill::ISkillsProgressStorage& _progress;
  Common::Skill::ISkillModelController& _skillModels;
  // Filled once in the constructor from the skill controllers.
  OrderedMap<ESkillType, EAutoPlayState> _rules;
  // Needs an entry for each kind of rule that a skill controller can report, because the lookup
  // expects to find one.
  OrderedMap<EAutoPlayState, std::function<std::shared_ptr<IAutoPlayState>()>> _states;
};

}
