#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/currency/currency_enums.h"
#include "platform/core/date_time.h"
#include "platform/core/event.h"
#include "platform/core/interface.h"
#include "progression/character/character_enums.h"
#include "progression/item/item_enums.h"
#include "progression/reward/reward_enums.h"
#include "progression/skill/skill_enums.h"
#include "progression/slot/slot_enums.h"
#include "progression/task/task_enums.h"

namespace Common::Localization::inline Interfaces {

/// The game's door to the translation tables.
struct ILocalization : Interface {
  Event<> OnLanguageChange;
  Event<> OnLocalizationFetched;

  virtual std::string CurrentLanguage() const = 0;
  /// Brings the tables up to date, then raises `OnLocalizationFetched`.
  virtual void FetchLocalization() = 0;
  virtual void SetLanguage(std::string_view language) = 0;
  virtual std::vector<std::string> GetAllLanguages() const = 0;
  /// The translation in the current language, or the key between two "#" when there is none.
  virtual std::string Get(std::string_view key) const = 0;
};

struct ILocalizationCharacters : Interface {
  virtual std::string GetCharacter(Character::ECharacterType type) const = 0;
};

struct ILocalizationCurrency : Interface {
  virtual std::string GetCurrency(Currency::ECurrencyType currencyType) const = 0;
};

struct ILocalizationItem : Interface {
  virtual std::string GetItemName(Slot::EEquipSlot equipSlot, Item::EItemRarity rarity) const = 0;
};

struct ILocalizationParam : Interface {
  virtual std::string GetParam(Character::ECharacterParams type) const = 0;
};

struct ILocalizationReward : Interface {
  virtual std::string GetRewardName(Reward::ERewardType rewardType) const = 0;
};

struct ILocalizationSkills : Interface {
  virtual std::string GetSkillName(Skill::ESkillType type) const = 0;
  /// The description, filled with the numbers of the player's skill at its current level.
  virtual std::string GetSkillDesc(Skill::ESkillType type) const = 0;
};

struct ILocalizationTask : Interface {
  virtual std::string GetTask(Task::ETaskType type, int done, int outOf) const = 0;
};

struct ILocalizationTimer : Interface {
  /// A short text of the time left. With `hasZeroValue`, less than a second reads as "time is up".
  virtual std::string GetTimer(TimeSpan timeSpan, bool hasZeroValue) const = 0;
};

}
