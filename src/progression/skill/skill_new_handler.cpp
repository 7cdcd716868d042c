/*
 * Turns skill updates into a stored flag and a notification.
 */
#include "progression/skill/skill_new_handler.h"

namespace Common::Skill::inline Controllers {
namespace {

constexpr const char* NewSkillHandler = "NewSkillHandler";

}

SkillNewHandler::SkillNewHandler(ISkillsProgressStorage& progress, IPreferences& preferences)
    : _news(preferences, NewSkillHandler) {
  // Also runs when cards were added without a new level. The flag is set before listeners are
  // told.
  _subscriptions += progress.OnSkillUpdate.Subscribe([this](ESkillType) {
    _news.Set();
    NotifyNewSkill.Raise();
  });
}

}
