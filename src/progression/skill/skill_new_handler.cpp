#include "progression/skill/skill_new_handler.h"

namespace Common::Skill::inline Controllers {
namespace {

constexpr const char* NewSkillKey = "NewSkillHandler";

}

SkillNewHandler::SkillNewHandler(ISkillsProgressStorage& progress, IPreferences& preferences)
    : _news(preferences, NewSkillKey) {
  _subscriptions += progress.OnSkillUpdate.Subscribe([this](ESkillType) {
    _news.Set();
    NotifyNewSkill.Raise();
  });
}

}
