#pragma once

#include "frame/data_providers/skill_data.h"
#include "frame/mediators/mediators.h"
#include "progression/skill/skill.h"

namespace Common::Skill::inline Controllers {

/// Gives every skill without saved progress its configured start.
class SkillInitialize final : public ISkillInitialize, public Mediators::IPreInitialize {
 public:
  SkillInitialize(ISkillProgressInitialize& progress, DataProviders::ISkillProgressDataProvider& configured)
      : _progress(progress), _configured(configured) {}

  Mediators::EInitializationOrder InitializationOrder() const override {
    return Mediators::EInitializationOrder::First;
  }
  void Initialize() override;

 private:
  ISkillProgressInitialize& _progress;
  DataProviders::ISkillProgressDataProvider& _configured;
  bool _isInitialized = false;
};

/// Turns cards into skill levels.
class SkillsProgressController final : public ISkillProgressController {
 public:
  SkillsProgressController(ISkillsProgressStorage& progress, DataProviders::ISkillProgressDataProvider& configured)
      : _progress(progress), _configured(configured) {}

  void AddSkillsCards(ESkillType skillType, int count) override;

 private:
  /// Buys as many levels as the cards pay for, and keeps the rest towards the next.
  void AddLevelUp(ESkillType skillType, int cards);

  ISkillsProgressStorage& _progress;
  DataProviders::ISkillProgressDataProvider& _configured;
};

}
