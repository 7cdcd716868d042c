#pragma once

#include <map>

#include "frame/data_providers/skill_data.h"
#include "frame/mediators/mediators.h"
#include "progression/skill/skill.h"
#include "progression/skill/skill_model.h"
#include "progression/skill/skill_settings.h"

namespace Common::Skill::inline Controllers {

/// Keeps the player's skill models in step with the skills' levels, and sets the opponent's on request.
class SkillModelController final : public ISkillModelController, public Mediators::IPreInitialize {
 public:
  SkillModelController(DataProviders::ISkillDataProvider& skills, const SkillsIconsSettings& icons,
                       ISkillsProgressStorage& progress, DataProviders::ISkillProgressDataProvider& upgrades);

  const ISkillModel* GetSkillModel(ESkillType skillType) const override;
  void SetupEnemySkills(const OrderedMap<ESkillType, int>& levels) override;
  const ISkillModel* GetEnemySkillModel(ESkillType skillType) const override;

  Mediators::EInitializationOrder InitializationOrder() const override {
    return Mediators::EInitializationOrder::Second;
  }
  void Initialize() override;

 private:
  using Models = std::map<ESkillType, SkillModel>;

  void SetPlayerLevel(ESkillType skill, int level);
  /// Gives the skill's model its numbers at the level, making the model first when it is new.
  void SetLevel(Models& models, ESkillType skill, int level);

  DataProviders::ISkillDataProvider& _skills;
  const SkillsIconsSettings& _icons;
  ISkillsProgressStorage& _progress;
  DataProviders::ISkillProgressDataProvider& _upgrades;
  Models _models;
  /// Those of former opponents stay, so that a skill still in flight never refers to a destroyed model.
  Models _enemyModels;
  OrderedMap<ESkillType, int> _enemyLevels;
  bool _isInitialized = false;
  Subscriptions _subscriptions;
};

}
