/*
 * Keeps one table from skill to level and cards, shared by the start-up interface and the one used
 * in play. `SetupData` has to fill it before cards can be earned, because `UpdateSkillProgress`
 * ignores a skill without an entry.
 */
#pragma once

#include "frame/data_storage/record_storage.h"
#include "progression/skill/skill.h"

namespace Common::Skill::inline Controllers {

/// Saves the level and the cards of every skill.
class SkillsProgressStorage final : public ISkillsProgressStorage,
                                    public ISkillProgressInitialize,
                                    public DataStorage::RecordStorage<SkillProgressTable> {
 public:
  SkillsProgressStorage() : RecordStorage("SkillsProgressStorage") {}

  void UpdateSkillProgress(ESkillType skillType, int lvl, int count) override;
  // Looks the skill up without adding an entry for it.
  int SkillLvl(ESkillType skillType) const override { return Record().ValueOr(skillType).UpgradeLvl; }
  int SkillProgressCount(ESkillType skillType) const override { return Record().ValueOr(skillType).Count; }

  bool HasData() const override { return HasRecord(); }
  void SetupData(const SkillProgressTable& data) override;
};

}
