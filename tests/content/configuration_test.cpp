/*
 * Loads the shipped configuration texts and fails on values that would leave the game unplayable
 * or contradict each other. Each test builds Shipped records, which parse a text and compare it
 * with what the record writes back, then states its conditions through Rule, which reports the
 * file, the key and the complaint. Many rules join several texts, such as prices with starting
 * balances or rewards with loot boxes. The fixture holds the character roles and the loot boxes,
 * which more than one test needs. A failed rule does not stop the test, so the lookups cope with
 * missing entries by null checks and fallbacks.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "frame/config/asset_config.h"
#include "frame/data_providers/character_data.h"
#include "frame/data_providers/currency_data.h"
#include "frame/data_providers/game_data.h"
#include "frame/data_providers/item_data.h"
#include "frame/data_providers/reward_data.h"
#include "frame/data_providers/shop_data.h"
#include "frame/data_providers/skill_data.h"
#include "frame/data_providers/task_data.h"
#include "platform/core/lists.h"
#include "platform/core/translations.h"

namespace {

using namespace Common::DataProviders::Data;
using Common::Character::ECharacterParams;
using Common::Character::ECharacterType;
using Common::Config::EConfigType;
using Common::Currency::ECurrencyType;
using Common::GameMode::EGameType;
using Common::Reward::ERewardType;
using Common::Reward::RewardTable;
using Common::Skill::ESkillRarity;
using Common::Skill::ESkillType;
using Game::ItemDrop::EDropItem;

/// One shipped text. Reading it fails the test at a field that the record does not know, which the game would ignore.
template <class Root>
class Shipped : public Root {
 public:
  // Reads the text twice: once into the record and once as plain JSON, so that the two can be
  // compared. The file name is set first, since the read, the exception and the rules need it.
  explicit Shipped(EConfigType type) : _file(Common::Config::ConfigFileName(type)) {
    const std::string text = GameFiles::BesideProgram().Read(_file);
    try {
      static_cast<Root&>(*this) = FromJson<Root>(text);
    } catch (const JsonError& failure) {
      // Puts the file name before the parser's message. The exception leaves the constructor,
      // because without a parsed record there is nothing to check.
      throw std::runtime_error(_file + " " + failure.what());
    }
    // The last two arguments make the parser throw on errors and skip comments. flatten turns
    // nested JSON into one entry for each leaf, so a misspelt field two levels down gets a path of
    // its own, such as "/A/0/B".
    const auto written = nlohmann::json::parse(text, nullptr, true, true).flatten();
    const auto understood = nlohmann::json::parse(ToJson<Root>(*this));
    // The comparison goes one way. A path of the file that the record does not write back is
    // reported, but a field that the file leaves out is not.
    for (const auto& field : written.items()) {
      Rule(understood.contains(nlohmann::json::json_pointer(field.key())), field.key(), "is no field of the record");
    }
  }

  // Adds a non-fatal failure, so one run can list several faults of a text. Code after a rule must
  // not assume that the rule held.
  void Rule(bool holds, const FormatArgument& key, std::string_view complaint) const {
    if (!holds) ADD_FAILURE() << FormatList("{0}: {1} {2}", {_file, key, complaint});
  }

 private:
  std::string _file;
};

// Tests compare the order of Keys() as well as its content, so replacing the map by one that sorts
// its keys would make those checks meaningless.
template <class Key, class Value>
using ShippedTable = Shipped<OrderedMap<Key, Value>>;

// Google Test builds the fixture anew for each test, so both members are read each time. If either
// text cannot be parsed, every test of this fixture fails before its body runs.
struct ShippedConfiguration : testing::Test {
  using enum EConfigType;

  Shipped<CharacterRoleData> Roles{CharacterRoleConfig};
  ShippedTable<int, LootBoxData> Boxes{LootBoxDataConfig};

  // Takes the text that promises the reward, so that the complaint names that file and not the
  // list of boxes.
  template <class Text>
  void CheckReward(const Text& text, const FormatArgument& key, ERewardType type, int count) const {
    // For a LootBox the count is the id of a box and not an amount: a LootBox reward with count 3
    // needs a box with key 3. For other types the count must be positive.
    text.Rule(type == ERewardType::LootBox ? Boxes.Contains(count) : count > 0, key,
              "gives nothing, or an unknown box");
  }
};

// Checks the starting balances first, because the prices of the game modes are measured against
// them further down.
TEST_F(ShippedConfiguration, ANewPlayerCanStartAndKeepPlaying) {
  const Shipped<CurrencyData> currencies(CurrencyValuesConfig);
  for (const ECurrencyType type : {ECurrencyType::Stage, ECurrencyType::Level}) {
    currencies.Rule(currencies.DefaultValues.ValueOr(type) == 1, type, "must start at 1");
  }
  currencies.Rule(currencies.MaxValues.ValueOr(ECurrencyType::Energy) > 0, "Energy", "needs a maximum");

  const Shipped<EnergyData> energy(EnergyConfig);
  // The limit of 3600 excludes a full hour: 3599 seconds still show as 59:59, while 3600 would
  // need an hours field.
  energy.Rule(energy.EnergyTimer > 0 && energy.EnergyTimer < 3600, "EnergyTimer", "must fit a countdown without hours");
  energy.Rule(energy.EnergyRecovery == 1, "EnergyRecovery", "must be 1, as the energy notice assumes");

  const ShippedTable<EGameType, StartGameData> modes(StartGameConfig);
  for (const EGameType mode : EnumValues<EGameType>()) {
    const StartGameData* entry = modes.Find(mode);
    // Classic must be open from chapter 1 and the other modes by chapter 10 at the latest. A mode
    // without an entry fails this rule and the next, as the null check comes first in both.
    modes.Rule(entry && entry->RequiredChapter <= (mode == EGameType::Classic ? 1 : 10), mode, "opens too late");
    // The price is compared with the starting balance of the currency that the mode itself names.
    // A mode that costs 5 passes if a new player has 5 or more of that currency.
    modes.Rule(entry && entry->RequiredCurrency <= currencies.DefaultValues.ValueOr(entry->Currency), mode,
               "costs more than a new player has");
  }

  const Shipped<TicketData> tickets(TicketDataConfig);
  tickets.Rule(tickets.TicketAmount > 0, "TicketAmount", "must be positive");
  const Shipped<GameToggleData> toggles(GameToggleConfig);
  // A speed of exactly 1 is refused as well, since it would change nothing.
  toggles.Rule(toggles.GameSpeed > 1, "GameSpeed", "must speed the game up");
  const Shipped<RespawnData> respawn(RespawnDataConfig);
  respawn.Rule(respawn.RespawnParamsValue > 0, "RespawnParamsValue", "would revive the hero dead");
}

// Walks the enumeration and not the file, so that a character nobody entered in the texts is
// noticed.
TEST_F(ShippedConfiguration, EveryCharacterHasARoleAndCanBeMet) {
  const ShippedTable<ECharacterType, CharacterData> characters(CharactersConfig);
  const ShippedTable<ECharacterType, int> firstChapters(AvailableEnemiesConfig);
  int freeHeroes = 0;
  for (const ECharacterType type : EnumValues<ECharacterType>()) {
    if (type == ECharacterType::None) continue;
    const bool isHero = Contains(Roles.Heroes, type);
    // Adds three booleans as 0 or 1. A type in no list gives 0 and a type in two lists gives 2,
    // and both are refused.
    Roles.Rule(isHero + Contains(Roles.Default, type) + Contains(Roles.Bosses, type) == 1, type,
               "needs exactly one role");
    const CharacterData* data = characters.Find(type);
    // Compares two booleans for equality, which covers both directions: heroes must be on the
    // Player team and the others must not be.
    characters.Rule(data && (data->Team == Game::Characters::ECharacterTeam::Player) == isHero, type,
                    "is missing or on the wrong team");
    // Price 0 marks a character that the player owns from the start. One that is not a hero is
    // reported and counted too, so it also upsets the total checked after the loop.
    if (data && data->Price == 0) {
      characters.Rule(isHero, type, "needs a price, or the player owns it");
      ++freeHeroes;
    }
    // The fallback 1000 lies far beyond chapter 30, so an enemy without a first chapter fails like
    // one that appears too late.
    if (!isHero) firstChapters.Rule(firstChapters.ValueOr(type, 1000) <= 30, type, "must appear by chapter 30");
  }
  characters.Rule(freeHeroes == 1, "Price", "must be 0 for exactly one hero");

  // Here too the fallback 1000 turns a missing entry into a failure. One early member in each of
  // the two lists is enough, since chapter 1 needs an ordinary enemy and a boss.
  const auto isThereFromTheStart = [&](ECharacterType type) { return firstChapters.ValueOr(type, 1000) <= 1; };
  firstChapters.Rule(std::ranges::any_of(Roles.Default, isThereFromTheStart), "Default", "has nobody for chapter 1");
  firstChapters.Rule(std::ranges::any_of(Roles.Bosses, isThereFromTheStart), "Bosses", "has nobody for chapter 1");
}

// Runs from the items to the fighters: the slots decide which parameters an item can carry, and
// these then become required for the heroes.
TEST_F(ShippedConfiguration, FightersAndItemsAgreeOnTheirParameters) {
  using enum ECharacterParams;
  const ShippedTable<ECharacterParams, ItemGenerateValuesRangeData> ranges(GenerateRangeValuesConfig);
  const ShippedTable<Common::Slot::EEquipSlot, std::vector<ECharacterParams>> slots(ItemTypeParamsConfig);
  // The minimum for a fighter that is not a hero. Such fighters need no tap attack or skill delay.
  const std::set<ECharacterParams> ofEveryone{MaxHp, Damage, DelayBeforeAttack, AutoAttackCooldown};
  // Starts with what a hero needs without items and grows in the slot loop, which therefore has to
  // run before the fighters are checked.
  std::set<ECharacterParams> ofHeroes{
      MaxHp, Damage, DelayBeforeAttack, DelayBeforeSkill, AutoAttackCooldown, TapAttackCooldown};
  for (const auto slot : EnumValues<Common::Slot::EEquipSlot>()) {
    const std::vector<ECharacterParams> params = slots.ValueOr(slot);
    // A set drops repeats, so its size falls below that of the list when a parameter occurs twice:
    // four entries with Damage twice leave a set of three.
    slots.Rule(params.size() >= 4 && std::set(params.begin(), params.end()).size() == params.size(), slot,
               "needs four or more parameters, each once");
    for (const ECharacterParams param : params) {
      // Several slots may share a parameter, so a missing range can be reported more than once.
      // Equal minimum and maximum are allowed.
      const ItemGenerateValuesRangeData* range = ranges.Find(param);
      ranges.Rule(range && range->MinValue <= range->MaxValue, param, "needs a range");
      ofHeroes.insert(param);
    }
  }

  const ShippedTable<ECharacterType, OrderedMap<ECharacterParams, float>> fighters(CharactersParamsConfig);
  for (const ECharacterType type : EnumValues<ECharacterType>()) {
    if (type == ECharacterType::None) continue;
    // A hero needs a base value for each parameter that any slot can offer, even if no item is
    // worn.
    for (const ECharacterParams param : Contains(Roles.Heroes, type) ? ofHeroes : ofEveryone) {
      fighters.Rule(fighters.ValueOr(type).Contains(param), type, "lacks " + EnumName(param));
    }
  }

  const ShippedTable<ECharacterParams, float> growth(EnemiesMultiplyConfig);
  // The mere presence of an entry is the fault here, whatever its value.
  for (const ECharacterParams param : {Armor, DodgeChance, AutoAttackCooldown, TapAttackCooldown}) {
    growth.Rule(!growth.Contains(param), param, "must not grow with the chapters");
  }
  const ShippedTable<Common::Item::EItemRarity, int> rarities(DropRaritiesConfig);
  // Goes through the enumeration, so a newly added rarity fails until it gets a positive number in
  // the text.
  for (const auto rarity : EnumValues<Common::Item::EItemRarity>()) {
    rarities.Rule(rarities.ValueOr(rarity) > 0, rarity, "can never be found");
  }
}

// Holds a copy of the table that must stay equal to the shipped one. A failure means that the text
// should be put back, not that the copy should follow it, because saved items depend on these
// lists.
TEST_F(ShippedConfiguration, TheListsThatSavedItemsAreRebuiltFromHaveNotChanged) {
  // Reads the same text as the fighter test, but with plain strings, so the names are compared
  // exactly as they are written in the file.
  const ShippedTable<std::string, std::vector<std::string>> slots(ItemTypeParamsConfig);
  const OrderedMap<std::string, std::vector<std::string>> frozen{
      {"Head", {"MaxHp", "DodgeChance", "CritChance", "Damage"}},
      {"Body", {"MaxHp", "Armor", "HpRegen", "Damage"}},
      {"Legs", {"MaxHp", "DodgeChance", "HpRegen", "Damage"}},
      {"Weapon", {"Damage", "CritChance", "ResourceRegen", "MaxHp"}},
      {"Shield", {"MaxHp", "Armor", "HpRegen", "Damage"}},
      {"Amulet", {"Damage", "MaxHp", "MaxResource", "ResourceRegen"}},
      {"Ring", {"Damage", "CritChance", "MaxHp", "MaxResource"}},
  };
  // Vectors are equal only in the same order, so swapping two parameters within a slot is reported
  // just like replacing one.
  slots.Rule(frozen == slots, "the table", "has changed, and with it every item in every save");
}

// The first half goes from the heroes to their skills and collects them in a set. The second half
// goes through all skills and needs that finished set to find those that no hero offers.
TEST_F(ShippedConfiguration, EveryHeroHasTwelveSkillsThatCanBeUpgraded) {
  const ShippedTable<ECharacterType, SkillSelectorData> selectors(SkillSelectorConfig);
  const ShippedTable<ESkillType, Common::Skill::SkillProgressData> progress(SkillProgressValuesConfig);
  const Shipped<SkillUpgradeData> upgrades(SkillsUpgradeConfig);
  // Shared by all heroes, so a skill given to two of them is caught as well as one repeated within
  // a hero.
  std::set<ESkillType> offered;
  for (const ECharacterType hero : Roles.Heroes) {
    const SlotSkills slots = selectors.ValueOr(hero).Skills;
    // Comparing vectors checks the number, the values and the order at once. Four slots of three
    // skills make the twelve.
    selectors.Rule(slots.Keys() == std::vector{0, 1, 2, 3}, hero, "needs the slots 0 to 3, in that order");
    // Declared inside the loop so that the count starts afresh for each hero.
    OrderedMap<ESkillRarity, int> perRarity;
    for (const auto& [slot, skills] : slots) {
      selectors.Rule(skills.size() == 3, hero, "needs three skills in each slot");
      for (const ESkillType skill : skills) {
        selectors.Rule(offered.insert(skill).second, skill, "is offered twice");
        // The first skill of a slot is its default and must start at level 1; the others only need
        // an entry. Contains is tested first, so At is reached only for a skill that has one.
        progress.Rule(progress.Contains(skill) && (skill != skills.front() || progress.At(skill).UpgradeLvl == 1),
                      skill, "is missing, or a default that does not start at level 1");
        // Adds 1 for each rarity whose list has the skill. A skill listed under two rarities
        // raises both counts, and one listed nowhere raises none, so either shows up in the
        // totals.
        for (const auto& [rarity, members] : upgrades.SkillRarities) perRarity[rarity] += Contains(members, skill);
      }
    }
    for (const ESkillRarity rarity : EnumValues<ESkillRarity>()) {
      upgrades.Rule(perRarity[rarity] == 4, hero, "needs four skills that are " + EnumName(rarity));
    }
  }

  const ShippedTable<ESkillType, SkillData> skills(SkillsDataConfig);
  const ShippedTable<ESkillType, SkillValues> values(SkillsParamsConfig);
  const ShippedTable<ESkillType, SkillValues> steps(SkillsUpgradeParamsConfig);
  for (const ESkillType skill : EnumValues<ESkillType>()) {
    selectors.Rule(offered.contains(skill), skill, "belongs to no hero");
    skills.Rule(skills.Contains(skill), skill, "is missing");
    values.Rule(values.Contains(skill), skill, "is missing");
    // An upgrade step can only raise a parameter that has a base value for the same skill. A skill
    // without steps passes.
    for (const auto param : steps.ValueOr(skill).Keys()) {
      steps.Rule(values.ValueOr(skill).Contains(param), skill, "raises a number that it does not have");
    }
    // Costs are needed from the level after the starting one up to and including MaxSkillLevel. A
    // skill that starts at level 1 needs its first cost at level 2, and one that starts at the
    // maximum needs none.
    for (int level = progress.ValueOr(skill).UpgradeLvl + 1; level <= Common::Skill::MaxSkillLevel; ++level) {
      upgrades.Rule(upgrades.SkillUpgrades.ValueOr(skill).ValueOr(level) > 0, skill,
                    "needs a card cost for each level");
    }
  }

  const ShippedTable<ESkillRarity, SkillRangeData> cards(SkillsRarityRangeConfig);
  for (const ESkillRarity rarity : EnumValues<ESkillRarity>()) {
    upgrades.Rule(upgrades.Rarities.Contains(rarity), rarity, "needs a weight");
    const SkillRangeData range = cards.ValueOr(rarity);
    // Equal bounds are fine: 1 to 1 means one card each time. A minimum of 0 would allow a reward
    // without cards.
    cards.Rule(range.Min > 0 && range.Min <= range.Max, rarity, "needs a range of at least one card");
  }
}

// Treats level rewards more strictly than box contents: some reward types are refused for a level
// although a box may hold them.
TEST_F(ShippedConfiguration, LevelAndBoxRewardsCanBeGranted) {
  using enum ERewardType;
  // The types that a level must not give, because claiming a level does not grant them directly.
  const std::vector notGrantedAtTheClaim{LootBox, Exp, Skill, CharacterSkill, SkillCommon, SkillRare, SkillEpic};
  const ShippedTable<int, LevelRewardData> levels(LevelRewardConfig);
  const std::vector<int> order = levels.Keys();
  // Looks at the order of the keys in the table, which lookups by level would not reveal.
  levels.Rule(std::ranges::is_sorted(order), "the table", "must be in rising order");
  // Starts at 2 because a new player already has level 1, as the first test demands. Higher levels
  // than 50 may exist but are not checked here.
  for (int level = 2; level <= 50; ++level) {
    const LevelRewardData reward = levels.ValueOr(level);
    levels.Rule(reward.Count > 0 && !Contains(notGrantedAtTheClaim, reward.RewardType), level,
                "needs a reward that is granted at the claim");
  }

  const ShippedTable<int, RewardTable> contents(LootBoxRewardConfig);
  Boxes.Rule(Boxes.size() == 4, "the table", "must hold four boxes");
  // This loop finds boxes without contents, and the next one finds contents without a box. Both
  // directions are needed for the two texts to match.
  for (const int box : Boxes.Keys()) contents.Rule(!contents.ValueOr(box).empty(), box, "is missing or empty");
  for (const auto& [box, rewards] : contents) {
    Boxes.Rule(Boxes.Contains(box), box, "is missing");
    // Keeps boxes from nesting, so opening one never yields another.
    contents.Rule(!rewards.Contains(LootBox), box, "holds a box");
    for (const auto& [type, count] : rewards) CheckReward(contents, box, type, count);
  }
}

// Links the reward table of each mode with the kinds that can lie on the floor as a pick-up, and
// then checks the weights and amounts of those kinds.
TEST_F(ShippedConfiguration, BattlesPayAndThrowOnlyWhatHasAPickUp) {
  const ShippedTable<EGameType, ResultRewardData> results(RewardResultConfig);
  for (const EGameType mode : EnumValues<EGameType>()) {
    const ResultRewardData result = results.ValueOr(mode);
    results.Rule(!result.WinRewards.empty() && !result.AdditionalRewards.empty(), mode, "needs pay and a bundle");
    // Must bind by reference: the address is compared below with that of the first bundle, and a
    // copy would never match it.
    for (const AdditionalRewardData& bundle : result.AdditionalRewards) {
      // A Classic bundle needs one of the two numbers to say when it is due. Other modes are
      // exempt.
      results.Rule(mode != EGameType::Classic || bundle.Level > 0 || bundle.ItemDropRate > 0, mode,
                   "has a bundle with neither a chapter nor a period");
      // An Adventure's boss throws the first bundle. The others only come as the bonus for leaving alive.
      const bool isThrown = mode != EGameType::Adventure || &bundle == &result.AdditionalRewards.front();
      for (const auto& reward : bundle.Rewards) {
        // The two enumerations are matched by name, so a reward can be thrown if EDropItem has a
        // member of the same name. Bundles that are not thrown may hold other types.
        results.Rule(!isThrown || ParseEnum<EDropItem>(EnumName(reward.RewardType)).has_value(), reward.RewardType,
                     "cannot be thrown");
        CheckReward(results, mode, reward.RewardType, reward.Count);
      }
    }
  }

  const Shipped<DropItemData> drops(DropItemConfig);
  // One positive weight is enough, since single kinds may be switched off with 0.
  drops.Rule(std::ranges::any_of(drops.DropChances, [](const auto& entry) { return entry.second > 0; }), "DropChances",
             "needs a positive weight");
  for (const EDropItem kind : drops.DropChances.Keys()) {
    const ItemGenerateValuesRangeData range = drops.DropValues.ValueOr(kind);
    // Empty stands for no pick-up and so needs no amount. For the others a minimum of 0 would drop
    // something worthless.
    drops.Rule(kind == EDropItem::Empty || (range.MinValue > 0 && range.MinValue <= range.MaxValue), kind,
               "needs a range");
  }
}

// Expects the four scores to be consecutive multiples of 10, from common to legendary.
TEST_F(ShippedConfiguration, FragmentScoresSuitTheCraftingRoll) {
  using enum ECurrencyType;
  const ShippedTable<ECurrencyType, int> scores(FragmentsScoreConfig);
  const ShippedTable<ECurrencyType, int> prices(CraftItemPriceConfig);
  // Integer division rounds down to a multiple of 10. A common score of 20 expects 20, 30, 40 and
  // 50, while 23 expects 20 and fails at once.
  int expected = scores.ValueOr(CommonFragment) / 10 * 10;
  for (const ECurrencyType fragment : {CommonFragment, RareFragment, EpicFragment, LegendaryFragment}) {
    // The fallback -1 is no multiple of 10, so a missing score can never match.
    scores.Rule(scores.ValueOr(fragment, -1) == expected, fragment, "must be the next multiple of 10");
    prices.Rule(prices.ValueOr(fragment) > 0, fragment, "needs a price");
    expected += 10;
  }
}

// Compares the chapter in which a task first becomes available with the chapter in which a player
// can first do it.
TEST_F(ShippedConfiguration, TasksCanBeDoneWhenTheyAreDrawn) {
  using enum Common::Task::ETaskType;
  const ShippedTable<Common::Task::ETaskType, TaskData> tasks(TasksDataConfig);
  const ShippedTable<EGameType, StartGameData> modes(StartGameConfig);
  // The two mode tasks take their chapter from the start texts, so moving a mode to a later
  // chapter makes its task fail here until that is moved as well.
  const OrderedMap<Common::Task::ETaskType, int> firstChances{
      {CompleteAdventureStage, modes.At(EGameType::Adventure).RequiredChapter},
      {CompleteHeroVsHeroStage, modes.At(EGameType::HeroVsHero).RequiredChapter},
      {KillBoss, 2},
      {CraftItem, 2},
      {DestroyItem, 2}};
  int fromTheStart = 0;
  for (const auto& [type, task] : tasks) {
    tasks.Rule(task.TaskType == type && task.CompleteTarget > 0, type, "needs its own type and a target");
    // A value of 0 or less is accepted for any type. Otherwise KillBoss with 1 fails and with 2
    // passes, as its first chance is chapter 2.
    tasks.Rule(task.IsAvailable <= 0 || task.IsAvailable >= firstChances.ValueOr(type), type,
               "comes before it can be done");
    fromTheStart += task.IsAvailable == 1;
  }
  // Only tasks with exactly 1 count, so those of later chapters cannot make up the number.
  tasks.Rule(fromTheStart >= 3, "IsAvailable", "must be 1 for three tasks or more");

  const Shipped<TaskRewardData> periods(TaskRewardConfig);
  periods.Rule(periods.ResetTasks >= 1, "ResetTasks", "must be an hour or more");
  periods.Rule(!periods.TasksRewards.empty(), "TasksRewards", "is empty");
  for (const RewardTable& rewards : periods.TasksRewards) {
    for (const auto& [type, count] : rewards) CheckReward(periods, type, type, count);
  }
}

// Checks the goods together with the translations, since an item of the shop with an unknown key
// would have no name to show.
TEST_F(ShippedConfiguration, TheShopIsStockedAndItsGoodsHaveNames) {
  Translations texts;
  texts.Load(GameFiles::BesideProgram());
  // Takes the text that uses the key, so the complaint points to the configuration to correct and
  // not to the translations.
  const auto checkName = [&](const auto& file, const std::string& key) {
    file.Rule(texts.Find(key), key, "has no translation");
  };
  // Serves both pack lists, whose records differ in type but share LocalizationKey. The key in the
  // text lacks the "Shop/" that is put before it here.
  const auto checkPacks = [&](const auto& packs) {
    packs.Rule(packs.size() >= 3, "the list", "needs three packs or more");
    for (const auto& pack : packs) checkName(packs, "Shop/" + pack.LocalizationKey);
  };
  checkPacks(Shipped<std::vector<SoftShopData>>(ShopSoftConfig));
  checkPacks(Shipped<std::vector<HardShopData>>(ShopHardConfig));

  const Shipped<std::vector<LootBoxShopData>> shelf(ShopLootBoxConfig);
  for (const LootBoxShopData& box : shelf) {
    shelf.Rule(Boxes.Contains(box.LootBoxId) && box.Cost > 0, box.LootBoxId, "is unknown or free");
  }
  for (const auto& [id, box] : Boxes) checkName(Boxes, "LootBox/" + box.LocalizationId);

  const Shipped<std::vector<OfferShopData>> offers(ShopOffersConfig);
  offers.Rule(offers.size() >= 3, "the list", "needs three offers or more");
  std::set<std::string> ids;
  for (const OfferShopData& offer : offers) {
    // insert reports false in second when the id is already there, so the second offer with an id
    // is the one reported.
    offers.Rule(ids.insert(offer.OfferId).second, offer.OfferId, "is used twice");
    // Both bounds of the discount are excluded: 0 would be no offer and 100 would be a gift.
    offers.Rule(offer.Discount > 0 && offer.Discount < 100 && offer.ShowTime > TimeSpan::zero(), offer.OfferId,
                "needs a discount below 100 and a time");
    // Unlike the packs, an offer stores its whole key, so no prefix is added.
    checkName(offers, offer.LocalizationKey);
    for (const auto& reward : offer.Rewards) CheckReward(offers, offer.OfferId, reward.RewardType, reward.Count);
  }
}

}
