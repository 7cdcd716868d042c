/*
 * Links skill progress to one flag kept in the preferences. An update sets it, `DisableNotify`
 * marks it as seen, and `Initialize` loads it at start-up.
 */
#pragma once

#include "frame/data_storage/news_flag.h"
#include "frame/mediators/mediators.h"
#include "progression/skill/skill.h"

namespace Common::Skill::inline Controllers {

/// Remembers, across restarts, that a skill has progressed since the player last looked.
class SkillNewHandler final : public ISkillNewHandler, public Mediators::IPreInitialize {
 public:
  SkillNewHandler(ISkillsProgressStorage& progress, IPreferences& preferences);

  bool HasNewSkills() const override { return _news.IsSet(); }
  void DisableNotify() override { _news.MarkSeen(); }

  Mediators::EInitializationOrder InitializationOrder() const override {
    return Mediators::EInitializationOrder::Second;
  }
  void Initialize() override { _news.Load(); }

 private:
  DataStorage::NewsFlag _news;
  // Declared after `_news`, which its callback uses, so it is destroyed first.
  Subscriptions _subscriptions;
};

}
