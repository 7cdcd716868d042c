/*
 * Seeds the starting progress and exchanges cards for levels.
 */
#include "progression/skill/skills_progress_controller.h"

#include <utility>

#include "platform/core/numbers.h"

namespace Common::Skill::inline Controllers {

void SkillInitialize::Initialize() {
  if (!std::exchange(_isInitialized, true)) _progress.SetupData(_configured.DefaultValues());
}

void SkillsProgressController::AddSkillsCards(ESkillType skillType, int count) {
  // The sum is formed in 64 bits, so it cannot overflow before it is brought back to `int`.
  AddLevelUp(skillType, Saturate(std::int64_t{_progress.SkillProgressCount(skillType)} + count));
}

void SkillsProgressController::AddLevelUp(ESkillType skillType, int cards) {
  int level = _progress.SkillLvl(skillType);
  // With costs of 2 and 4, a skill at level 0 with 7 cards reaches level 2 and keeps 1.
  while (level < MaxSkillLevel && cards >= _configured.GetSkillUpgradeCard(skillType, level + 1)) {
    ++level;
    cards -= _configured.GetSkillUpgradeCard(skillType, level);
  }
  // Runs without a new level too, since the cards still have to be stored.
  _progress.UpdateSkillProgress(skillType, level, cards);
}

}
