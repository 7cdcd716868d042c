#include "progression/skill/skill_new_handler.h"

namespace Common::Skill::inline Controllers {
namespace {

constexpr const char* NewSkillKey = "NewSkillHandler";

}

SkillNewHandler::SkillNewHandler(ISkillsProgressStorage& progress, IPreferences& preferences)
    : _preferences(preferences) {
  _subscriptions += progress.OnSkillUpdate.Subscribe([this](ESkillType) { MarkNew(); });
}

void SkillNewHandler::DisableNotify() { _preferences.DeleteKey(NewSkillKey); }

void SkillNewHandler::Initialize() { _hasNewSkills = _preferences.HasKey(NewSkillKey); }

void SkillNewHandler::MarkNew() {
  _preferences.SetInt(NewSkillKey, 1);
  _hasNewSkills = true;
  NotifyNewSkill.Raise();
}

}
