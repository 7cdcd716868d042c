/*
 * Turns a fighter's skills into rule objects for its chooser. The constructor fills two tables,
 * from skill to kind of rule and from kind to maker, and CreateCharacterStates looks each skill up
 * in both. The hero's skills come from the stored loadout, while an enemy's are drawn at random
 * and their models set up before any rule is made.
 */
#include "skills/auto_play/auto_play_state_factory.h"

#include "skills/auto_play/auto_play_states.h"

namespace Game::AutoPlay::inline Controllers {

using Common::Character::Loadout;

AutoPlayStateFactory::AutoPlayStateFactory(Container& container, const All<Skills::ISkillController>& skillControllers,
                                           Common::Character::ICharacterSkillDataStorage& loadouts,
                                           Common::Character::ICharacterDataStorage& roster,
                                           Common::Skill::ISkillsProgressStorage& progress,
                                           Common::Skill::ISkillModelController& skillModels)
    : _loadouts(loadouts),
      _roster(roster),
      _progress(progress),
      _skillModels(skillModels),
      _states{{EAutoPlayState::Medium, Factory<MediumStateController>(container)},
              {EAutoPlayState::AoeML, Factory<AoeStateMediumLow>(container)},
              {EAutoPlayState::Energy, Factory<EnergyStateController>(container)},
              {EAutoPlayState::Heal, Factory<HealStateController>(container)},
              {EAutoPlayState::AoeFull, Factory<AoeStateFull>(container)},
              {EAutoPlayState::HealMore, Factory<HealMoreStateController>(container)}} {
  // Should two controllers report the same skill, the later one's rule is kept.
  for (const Skills::ISkillController* skill : skillControllers) _rules[skill->SkillType()] = skill->AutoPlayState();
}

AutoPlayStates AutoPlayStateFactory::CreateCharacterStates(ICharacter& character) {
  const auto type = character.CharacterStaticData().CharacterType;
  AutoPlayStates states;
  for (const ESkillType skill :
       character.IsEnemy() ? CreateEnemySkillsModels(type) : _loadouts.GetCharacterSkills(type)) {
    const EAutoPlayState* rule = _rules.Find(skill);
    // A skill without a known rule is skipped, so the chooser never fires it. The others get a new
    // rule, which is tied to this fighter and skill before the list is handed out.
    if (rule) states.emplace_back(_states.At(*rule)())->SetupState(character, skill);
  }
  return states;
}

Loadout AutoPlayStateFactory::CreateEnemySkillsModels(Common::Character::ECharacterType type) {
  const Loadout heroSkills = _loadouts.GetCharacterSkills(_roster.SelectedCharacter());
  const Loadout drawn = _loadouts.GetRandomCharacterSkills(type);
  // Each skill is as strong as the hero's in the same slot, which keeps a duel even.
  OrderedMap<ESkillType, int> levels;
  for (std::size_t slot = 0; slot < drawn.size(); ++slot) {
    // Drawn skills beyond the hero's slots get level 1: hero levels 7 and 4 against three drawn
    // skills give 7, 4 and 1.
    levels[drawn[slot]] = slot < heroSkills.size() ? _progress.SkillLvl(heroSkills[slot]) : 1;
  }
  _skillModels.SetupEnemySkills(levels);
  return drawn;
}

}
