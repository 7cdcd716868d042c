#pragma once

#include "frame/mediators/mediators.h"
#include "platform/core/preferences.h"
#include "progression/skill/skill.h"

namespace Common::Skill::inline Controllers {

/// Remembers, across restarts, that a skill has progressed since the player last looked.
class SkillNewHandler final : public ISkillNewHandler, public Mediators::IPreInitialize {
 public:
  SkillNewHandler(ISkillsProgressStorage& progress, IPreferences& preferences);

  bool HasNewSkills() const override { return _hasNewSkills; }
  void DisableNotify() override;

  Mediators::EInitializationOrder InitializationOrder() const override {
    return Mediators::EInitializationOrder::Second;
  }
  void Initialize() override;

 private:
  void MarkNew();

  IPreferences& _preferences;
  bool _hasNewSkills = false;
  Subscriptions _subscriptions;
};

}
