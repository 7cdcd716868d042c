/*
 * Turns skill levels into skill numbers, for the player and the opponent, in two separate maps.
 * The player's models are made at start-up and then follow `OnSkillUpgrade`; the opponent's come
 * from the levels handed to `SetupEnemySkills`. Both routes end in `SetLevel`.
 */
#include "progression/skill/skill_model_controller.h"

#include <algorithm>
#include <utility>

namespace Common::Skill::inline Controllers {
namespace {

const ISkillModel* FindModel(const std::map<ESkillType, SkillModel>& models, ESkillType skill) {
  const auto found = models.find(skill);
  // Nodes of a `std::map` do not move when others are added, so this address stays good as the map
  // grows.
  return found == models.end() ? nullptr : &found->second;
}

}

SkillModelController::SkillModelController(DataProviders::ISkillDataProvider& skills, const SkillsIconsSettings& icons,
                                           ISkillsProgressStorage& progress,
                                           DataProviders::ISkillProgressDataProvider& upgrades)
    : _skills(skills), _icons(icons), _progress(progress), _upgrades(upgrades) {
  // Uses the level sent with the event, because the store still returns the old one at this
  // moment.
  _subscriptions +=
      progress.OnSkillUpgrade.Subscribe([this](ESkillType skill, int level) { SetPlayerLevel(skill, level); });
}

void SkillModelController::Initialize() {
  // Later calls have nothing to do, as the subscription keeps the models current.
  if (std::exchange(_isInitialized, true)) return;

  for (const ESkillType skill : EnumValues<ESkillType>()) SetPlayerLevel(skill, _progress.SkillLvl(skill));
}

const ISkillModel* SkillModelController::GetSkillModel(ESkillType skillType) const {
  return FindModel(_models, skillType);
}

void SkillModelController::SetupEnemySkills(const OrderedMap<ESkillType, int>& levels) {
  _enemyLevels = levels;
  for (const auto& [skill, level] : levels) SetLevel(_enemyModels, skill, level);
}

const ISkillModel* SkillModelController::GetEnemySkillModel(ESkillType skillType) const {
  // The map still holds former opponents' skills, so the current levels decide whether a skill
  // counts.
  return _enemyLevels.Contains(skillType) ? FindModel(_enemyModels, skillType) : nullptr;
}

// A skill that the player has not unlocked shows the numbers of level 1.
void SkillModelController::SetPlayerLevel(ESkillType skill, int level) { SetLevel(_models, skill, std::max(level, 1)); }

void SkillModelController::SetLevel(Models& models, ESkillType skill, int level) {
  const auto* data = _skills.GetSkillData(skill);
  const SkillParamTable* defaults = _skills.GetSkillValues(skill);
  // Such a skill gets no model, and the getters return null for it.
  if (!data || !defaults) return;

  // An existing model is kept and just gets new numbers, so pointers to it remain valid.
  SkillModel& model = models.try_emplace(skill, *data, _icons.GetSkillIcon(skill), *defaults).first->second;
  const SkillParamTable* increments = _upgrades.GetSkillUpgradeParams(skill);
  for (const auto& [param, value] : model.DefaultValues()) {
    const float increment = increments ? increments->ValueOr(param) : 0;
    // Starts from the level 1 value, not the current one: 10 with an increment of 2 gives 10 + 2 *
    // 2 = 14 at level 3.
    model.SetupParam(param, value + increment * static_cast<float>(level - 1));
  }
}

}
