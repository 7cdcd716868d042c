/*
 * Applies progress changes and merges saved progress with the configured start.
 */
#include "progression/skill/skills_progress_storage.h"

#include <algorithm>
#include <utility>

namespace Common::Skill::inline Controllers {

void SkillsProgressStorage::UpdateSkillProgress(ESkillType skillType, int lvl, int count) {
  if (!Record().Contains(skillType)) return;

  // Must precede the write: `SkillLvl` reads the record, and listeners are promised the old level
  // there.
  if (lvl > SkillLvl(skillType)) OnSkillUpgrade.Raise(skillType, lvl);
  Record()[skillType] = {lvl, count};
  OnSkillUpdate.Raise(skillType);
  Save();
}

void SkillsProgressStorage::SetupData(const SkillProgressTable& data) {
  SkillProgressTable progress = data;
  for (const auto& [skill, saved] : Record()) {
    // Saved entries win over configured ones. A saved level of 5 becomes 3, while its cards stay
    // as they are.
    progress[skill] = {std::clamp(saved.UpgradeLvl, 0, MaxSkillLevel), saved.Count};
  }
  Adopt(std::move(progress));
}

}
