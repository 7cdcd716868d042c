#pragma once

#include "frame/localization/localization.h"
#include "platform/core/texts.h"

namespace Common::Localization::inline Controllers {

/// The base of the classes that know how the keys of one category are formed.
class KeyBuilder {
 public:
  explicit KeyBuilder(const ILocalization& localization) : _localization(localization) {}

 protected:
  /// The translation of the key that is the pattern filled with the members' names.
  template <class... Members>
  std::string Translate(std::string_view keyPattern, Members... members) const {
    return _localization.Get(Format(keyPattern, members...));
  }

 private:
  const ILocalization& _localization;
};

/// Names heroes and enemies.
class LocalizationCharactersController final : public ILocalizationCharacters, public KeyBuilder {
 public:
  using KeyBuilder::KeyBuilder;
  std::string GetCharacter(Character::ECharacterType type) const override { return Translate("Characters/{0}", type); }
};

/// Names currencies.
class LocalizationCurrenciesController final : public ILocalizationCurrency, public KeyBuilder {
 public:
  using KeyBuilder::KeyBuilder;
  std::string GetCurrency(Currency::ECurrencyType currencyType) const override {
    return Translate("Currencies/{0}", currencyType);
  }
};

/// Names an item by its slot and its rarity.
class LocalizationItemController final : public ILocalizationItem, public KeyBuilder {
 public:
  using KeyBuilder::KeyBuilder;
  std::string GetItemName(Slot::EEquipSlot equipSlot, Item::EItemRarity rarity) const override {
    return Translate("Items/{0}_{1}", equipSlot, rarity);
  }
};

/// Names the characters' parameters.
class LocalizationParamsController final : public ILocalizationParam, public KeyBuilder {
 public:
  using KeyBuilder::KeyBuilder;
  std::string GetParam(Character::ECharacterParams type) const override {
    return Translate("CharacterParams/{0}", type);
  }
};

/// Names the kinds of reward.
class LocalizationRewardController final : public ILocalizationReward, public KeyBuilder {
 public:
  using KeyBuilder::KeyBuilder;
  std::string GetRewardName(Reward::ERewardType rewardType) const override {
    return Translate("Rewards/{0}", rewardType);
  }
};

/// Words a daily task with its progress.
class LocalizationTaskController final : public ILocalizationTask, public KeyBuilder {
 public:
  using KeyBuilder::KeyBuilder;
  std::string GetTask(Task::ETaskType type, int done, int outOf) const override {
    return Format(Translate("Tasks/{0}", type), done, outOf);
  }
};

}
