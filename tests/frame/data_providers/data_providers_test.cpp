/*
 * Feeds small JSON texts to the data providers and checks what they answer through their
 * interfaces. A fixture holds one service container: the texts go in as default configs, the
 * container is built, the stage is set, and then the setup steps run. Each test starts the fixture
 * once with just the texts it needs, so what it leaves out falls back to the defaults. Stage is
 * held as a currency, and a later change of it must reach lists that the test already holds.
 */
#include <gtest/gtest.h>

#include <array>

#include "frame/config/config_installers.h"
#include "frame/currency/currency_storage.h"
#include "frame/data_providers/character_data.h"
#include "frame/data_providers/currency_data.h"
#include "frame/data_providers/data_providers_installer.h"
#include "frame/data_providers/game_data.h"
#include "frame/data_providers/item_data.h"
#include "frame/data_providers/reward_data.h"
#include "frame/data_providers/shop_data.h"
#include "frame/data_providers/skill_data.h"
#include "frame/data_providers/task_data.h"
#include "frame/mediators/mediators.h"

namespace {

using namespace Common;
using namespace Common::DataProviders;
using enum Config::EConfigType;
using enum Character::ECharacterType;
using enum Skill::ESkillType;

struct Providers : testing::Test {
  // Steps depend on each other here. The storage must be bound before Build, and the stage is set
  // before any provider prepares itself, so that availability is first worked out for the wanted
  // stage. All SetupData calls finish before the first Initialize, which lets an Initialize rely
  // on another provider's data.
  void Start(Config::ConfigTexts texts, int stage = 1) {
    Services.Install(Config::TextSerializerInstaller{});
    Services.Install(Config::DefaultAssetConfigInstaller{{.DefaultConfigs = std::move(texts)}});
    Services.Install(DataProvidersInstaller{});
    Services.Bind<Currency::CurrencyStorage>();
    Services.Build();
    SetStage(stage);
    for (auto* provider : Services.ResolveAll<Mediators::IDataInitialize>()) provider->SetupData();
    for (auto* provider : Services.ResolveAll<Mediators::IPreInitialize>()) provider->Initialize();
  }

  void SetStage(int stage) { Get<Currency::ICurrencyStorage>().SetCurrency(Currency::ECurrencyType::Stage, stage); }

  template <class T>
  T& Get() {
    return Services.Resolve<T>();
  }

  Container Services;
};

// Conditions are compared with the stage. At stage 3 Bat (0) is in, while Orc (4) and Dragon (4)
// wait. Slime has a role but no availability entry and stays out at stage 4 too. A zero differs by
// kind: it admits Bat at once, yet DoAttack with 0 is in neither task list.
TEST_F(Providers, WhatIsAvailableFollowsTheChapter) {
  using enum Task::ETaskType;
  Start(
      {{CharacterRoleConfig, R"({"Default":["Orc","Bat","Slime"],"Bosses":["Dragon"]})"},
       {AvailableEnemiesConfig, R"({"Bat":0,"Orc":4,"Dragon":4})"},
       {TasksDataConfig, R"({"KillBoss":{"IsAvailable":4},"DoAttack":{"IsAvailable":0},"UseSkill":{"IsAvailable":3}})"},
       {GameToggleConfig, R"({"ToggleConditions":{"GameSpeed":4}})"}},
      3);
  // These are references, read again after the stage changes without asking the provider anew. The
  // lists must therefore be updated in place.
  const auto& enemies = Get<ICharacterRoleDataProvider>().AvailableDefault();
  const auto& bosses = Get<ICharacterRoleDataProvider>().AvailableBosses();
  const auto& tasks = Get<ITaskDataProvider>().AvailableTasks();
  const auto& toggles = Get<IGameToggleDataProvider>();
  // Level rises to 9, above every threshold in the texts, to show that another currency opens
  // nothing.
  Get<Currency::ICurrencyStorage>().SetCurrency(Currency::ECurrencyType::Level, 9);
  EXPECT_EQ(enemies, std::vector{Bat});
  EXPECT_TRUE(bosses.empty());
  EXPECT_EQ(tasks, std::vector{UseSkill});
  EXPECT_FALSE(toggles.GetToggleCondition(EGameToggleType::GameSpeed));
  // AutoPlay has no condition in a text that does exist, and counts as open.
  EXPECT_TRUE(toggles.GetToggleCondition(EGameToggleType::AutoPlay));

  SetStage(4);
  // Orc comes before Bat, as in the role text, although the availability text names Bat first.
  EXPECT_EQ(enemies, (std::vector{Orc, Bat}));
  EXPECT_EQ(bosses, std::vector{Dragon});
  EXPECT_EQ(tasks, (std::vector{KillBoss, UseSkill}));
  EXPECT_TRUE(toggles.GetToggleCondition(EGameToggleType::GameSpeed));
}

TEST_F(Providers, WeightsBecomeRepeatsAndShopListsAreSortedStably) {
  using Item::EItemRarity;
  using Skill::ESkillRarity;
  // A weight is the number of times a rarity is repeated, so a uniform pick from the list follows
  // the weights. Epic 1 and Common 2 give three entries, while 0 and -3 give none.
  Start({{DropRaritiesConfig, R"({"Epic":1,"Rare":-3,"Legendary":0,"Common":2})"},
         {SkillsUpgradeConfig, R"({"Rarities":{"Epic":1,"Common":2}})"},
         {ShopLootBoxConfig, R"([{"LootBoxId":1,"Cost":9},{"LootBoxId":2,"Cost":5},{"LootBoxId":3,"Cost":5}])"},
         {ShopSoftConfig, R"([{"Amount":9,"Cost":1},{"Amount":5,"Cost":2}])"}});
  EXPECT_EQ(Get<IItemGenerateDataProvider>().ItemDropChances(),
            (std::vector{EItemRarity::Epic, EItemRarity::Common, EItemRarity::Common}));
  // The skill list starts with Common although its text names Epic first.
  EXPECT_EQ(Get<ISkillProgressDataProvider>().SkillRarities(),
            (std::vector{ESkillRarity::Common, ESkillRarity::Common, ESkillRarity::Epic}));
  // Boxes 2 and 3 both cost 5 and keep the order of the text, ahead of box 1 at 9.
  EXPECT_EQ(ToJson(Get<ILootBoxShopDataProvider>().LootBoxShopDatas()),
            R"([{"LootBoxId":2,"Cost":5},{"LootBoxId":3,"Cost":5},{"LootBoxId":1,"Cost":9}])");
  // The pack of 5 comes first although it costs more than the pack of 9, so cost does not order
  // this list.
  EXPECT_EQ(Get<IShopCurrencyDataProvider>().SoftShopDatas().front().Amount, 5);
}

TEST_F(Providers, ASlotsFirstSkillIsItsDefaultAndEverySkillKnowsItsHero) {
  // Slot 0 gives its first skill as the default and leaves two to choose from. Slot 1 is empty and
  // adds no default, and slot 2 spends its single skill on the default. Both remain in the
  // selector as empty lists.
  Start(
      {{SkillSelectorConfig,
        R"({"Paladin":{"Skills":{"0":["PaladinLightHit","PaladinAoeBurst","PaladinHealBurst"],"1":[],"2":["PaladinHeal"]}}})"},
       {SkillsUpgradeConfig, R"({"SkillRarities":{"Epic":["PaladinHeal"],"Rare":["PaladinHeal"]}})"}});
  const auto& selector = Get<ISkillSelectorDataProvider>();
  EXPECT_EQ(*selector.GetDefaultSkills(Paladin), (SkillList{PaladinLightHit, PaladinHeal}));
  EXPECT_EQ(*selector.GetSelectorSkills(Paladin),
            (SlotSkills{{0, {PaladinHealBurst, PaladinAoeBurst}}, {1, {}}, {2, {}}}));
  EXPECT_EQ(selector.GetCharacterBySkill(PaladinHeal), Paladin);
  EXPECT_EQ(selector.GetCharacterBySkill(PaladinAoeBurst), Paladin);
  // RogeBurst is in no slot of this text, and the answer is still a hero, Archer.
  EXPECT_EQ(selector.GetCharacterBySkill(RogeBurst), Archer);
  // PaladinHeal is listed under two rarities, and Epic, the first in the text, is the answer.
  EXPECT_EQ(Get<ISkillProgressDataProvider>().GetSkillRarity(PaladinHeal), Skill::ESkillRarity::Epic);
}

TEST_F(Providers, OnlyARecordBuiltThroughItsConstructorTakesItsNamesInAnyCase) {
  // The texts misspell the case of names on purpose. Ticket, respawn, soft shop and offer records
  // still find their values, while the energy record takes HardAmount, spelled exactly, and misses
  // hardcost.
  Start({{TicketDataConfig, R"({"hardcost": 7, "TICKETAMOUNT": 2})"},
         {RespawnDataConfig, R"({"availableTimer": 5, "respawnprice": 20, "RespawnParamsValue": 60})"},
         {ShopSoftConfig, R"([{"localizationKey": "pile", "amount": 9, "cost": 1}])"},
         {ShopOffersConfig, R"([{"offerId": "starter", "rewards": [{"rewardtype": "Soft", "count": 5}]}])"},
         {EnergyConfig, R"({"hardcost": 7, "HardAmount": 3})"}});
  const auto& currencies = Get<ICurrencyDataProvider>();
  EXPECT_EQ(ToJson(currencies.TicketData()), R"({"HardCost":7,"TicketAmount":2})");
  const auto& respawn = Get<IRespawnDataProvider>();
  EXPECT_EQ((std::array{respawn.AvailableTimer(), respawn.HardPrice(), respawn.ParamsRecovery()}),
            (std::array{5, 20, 60}));
  EXPECT_EQ(ToJson(Get<IShopCurrencyDataProvider>().SoftShopDatas()),
            R"([{"LocalizationKey":"pile","Amount":9,"Cost":1}])");
  // The reward entries inside keep to the letter.
  const OfferShopData* offer = Get<IOffersShopDataProvider>().GetOffer("starter");
  // An assertion that ends the test, because the next check dereferences the pointer.
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(ToJson(offer->Rewards), R"([{"RewardType":"LootBox","Count":0}])");
  // The 7 under hardcost was not matched, so the cost keeps its default of 0.
  EXPECT_EQ(currencies.EnergyData().HardCost, 0);
  EXPECT_EQ(currencies.EnergyData().HardAmount, 3);
}

TEST_F(Providers, WithoutTextsEveryLookupIsNeutral) {
  Start({});
  // Neutral depends on the use: -1 stands for no maximum, a multiplier is 1 so that it changes
  // nothing, and amounts are 0.
  EXPECT_EQ(Get<ICurrencyDataProvider>().GetMaxValue(Currency::ECurrencyType::Energy), -1);
  EXPECT_EQ(Get<IEnemiesMultiplyDataProvider>().GetParamMultiply(Character::ECharacterParams::Damage), 1);
  EXPECT_EQ(
      Get<IResultRewardDataProvider>().GetWinParam(GameMode::EGameType::Adventure, Reward::EResultReward::SoftForKill),
      0);
  EXPECT_EQ(Get<ISkillProgressDataProvider>().GetSkillUpgradeCard(RogeBurst, 2), 0);
  EXPECT_EQ(Get<IOffersShopDataProvider>().GetOffer("starter"), nullptr);
  EXPECT_FALSE(Get<IItemGenerateDataProvider>().GetSlotParams(Slot::EEquipSlot::Ring));
  // Without any toggle text even AutoPlay is closed, unlike a text that merely leaves it out.
  EXPECT_FALSE(Get<IGameToggleDataProvider>().GetToggleCondition(EGameToggleType::AutoPlay));
  EXPECT_EQ(Get<IReviewDataProvider>().ReviewLevel(), 5);
}

}
