/*
 * Runs the heroes' roster, parameters, equipment and skills on a small configuration and checks
 * both the answers and the JSON they save. The fixture sets the configuration in its constructor,
 * and each test calls `Start` itself, so saved data can be put in place first. A second `Start`
 * stands for a restart: what is read after it has to come from storage. An empty stored string
 * means that nothing has been saved yet.
 */
#include "progression/character/character.h"

#include <set>

#include "progression/player_model_fixture.h"

namespace {

using namespace Common::Character;
using Common::Slot::EEquipSlot;
using enum ECharacterParams;
using enum ECharacterType;
using enum Common::Skill::ESkillType;

struct Characters : PlayerModelFixture {
  Characters() {
    Configure(EConfigType::CharactersConfig, R"({
        "Paladin": {"Team": "Player", "CurrencyType": "Hard", "Price": 300},
        "Mage": {"Team": "Player", "Price": 0}, "Archer": {"Team": "Player", "Price": 0},
        "Slime": {"Team": "Enemy", "Price": 1}})");
    Configure(EConfigType::CharactersParamsConfig, R"({
        "Archer": {"Hp": 1, "MaxHp": 100, "Resource": 50, "Damage": 10, "CritChance": 0, "Armor": 20},
        "Mage": {"MaxHp": 80, "Damage": 15}, "Paladin": {"MaxHp": 150},
        "Slime": {"MaxHp": 40, "Damage": 10, "Armor": 10, "AutoAttackCooldown": 2}})");
    Configure(EConfigType::EnemiesMultiplyConfig, R"({"Damage": 0.5, "MaxHp": 1})");
  }

  ICharacterDataStorage& Roster() { return Get<ICharacterDataStorage>(); }
  ICharacterParamsModelController& Params() { return Get<ICharacterParamsModelController>(); }
  ICharactersItemsModelStorage& Equipment() { return Get<ICharactersItemsModelStorage>(); }
  ICharacterSkillDataStorage& Loadouts() { return Get<ICharacterSkillDataStorage>(); }
};

TEST_F(Characters, AHeroIsPaidForOnceAndOnlyABoughtOneCanBeSelected) {
  Start();
  EXPECT_EQ(Roster().SelectedCharacter(), Mage) << "the first free hero";

  // One short of the price: the purchase is refused, so the selection is refused as well, and
  // neither may write a save.
  SetAmount(ECurrencyType::Hard, 299);
  Roster().BuyCharacter(Paladin);
  Roster().SelectCharacter(Paladin);
  EXPECT_EQ(Stored("CharactersDataStorage"), "");

  SetAmount(ECurrencyType::Hard, 700);
  Roster().BuyCharacter(Paladin);
  // Buying again must cost nothing: 700 - 300 = 400.
  Roster().BuyCharacter(Paladin);
  EXPECT_EQ(Amount(ECurrencyType::Hard), 400);
  EXPECT_EQ(Stored("CharactersDataStorage"),
            R"({"SelectedCharacter":"Mage","BoughtCharacters":["Mage","Archer","Paladin"]})");

  Roster().SelectCharacter(Paladin);
  Start();
  EXPECT_EQ(Roster().SelectedCharacter(), Paladin);
}

TEST_F(Characters, ARosterWithoutAPlayableHeroGetsTheFreeOnes) {
  // The second roster names only an enemy, which counts as no hero although it is listed as
  // bought.
  for (const char* roster : {"{}", R"({"SelectedCharacter": "Slime", "BoughtCharacters": ["Slime"]})"}) {
    Quit();
    // Put in place between `Quit` and `Start`, so that the new session is the one that reads it.
    SetStored("CharactersDataStorage", roster);
    Start();
    EXPECT_EQ(Roster().SelectedCharacter(), Mage) << roster;
    EXPECT_TRUE(Roster().IsBought(Archer)) << roster;
  }
}

TEST_F(Characters, ItemsRaiseEveryHeroAndScaleThePercentParameters) {
  Start();
  const auto helmet = Forged(EEquipSlot::Head, {{MaxHp, 30}, {CritChance, 50}, {Armor, 25}});
  const auto other = Forged(EEquipSlot::Head, {{Damage, 12}});

  Equipment().AddItem(helmet);
  // Health starts at its raised maximum, 100 + 30, whatever the configured `Hp` of 1 says, and the
  // resource starts at 0 instead of 50. The percentages are scaled down before they are added: 50
  // gives 5 critical chance, and 25 lifts armour from 20 only to 25.
  EXPECT_EQ(Params().CharacterParams(Archer),
            (ParamTable{{Hp, 130}, {MaxHp, 130}, {Resource, 0}, {Damage, 10}, {CritChance, 5}, {Armor, 25}}));
  EXPECT_EQ(Params().ItemParam(Mage, MaxHp), 30);

  Equipment().ChangeItem(helmet, other);
  // The helmet has already been replaced, so removing it must leave the other item alone: 15 + 12
  // = 27 damage for the mage.
  Equipment().RemoveItem(helmet);
  EXPECT_EQ(Params().ItemParam(Archer, Armor), 0);
  EXPECT_EQ(Params().CharacterParams(Mage)->At(Damage), 27);
  // Enemies have no entry here; their parameters come from `GetEnemyParams`.
  EXPECT_FALSE(Params().CharacterParams(Slime));
}

TEST_F(Characters, EquippedItemsKeepTheirPlacesAndBonusesAcrossARestart) {
  Start();
  const auto first = Rebuilt({1, Common::Item::EItemRarity::Common, 1});
  Equipment().AddItem(first);
  Equipment().AddItem(Rebuilt({2, Common::Item::EItemRarity::Rare, 1}));
  // The replacement takes over the first place instead of going to the end, which the saved order
  // shows.
  Equipment().ChangeItem(first, Rebuilt({3, Common::Item::EItemRarity::Legendary, 4}));
  const float health = Params().CharacterParams(Archer)->At(MaxHp);
  EXPECT_EQ(Stored("CharacterItemsStorage"),
            R"([{"ID":3,"Rarity":"Legendary","ItemLv":4},{"ID":2,"Rarity":"Rare","ItemLv":1}])");

  Start();
  EXPECT_GT(health, 100);
  // Only ID, rarity and level are saved, so the bonus has to be worked out again from these and
  // come to the same value.
  EXPECT_EQ(Params().CharacterParams(Archer)->At(MaxHp), health);
  Equipment().RemoveItem(Equipment().CharacterItems().front());
  EXPECT_EQ(Stored("CharacterItemsStorage"), R"([{"ID":2,"Rarity":"Rare","ItemLv":1}])");
}

TEST_F(Characters, EnemiesGrowWithTheChapterAndEachHasItsOwnRhythm) {
  Start();
  std::set<float> cooldowns;
  // Growth starts after stage 1, and stage 0 counts like it. At stage 3 damage is 10 * (1 + 0.5 *
  // 2) = 20 and health 40 * (1 + 1 * 2) = 120; armour has no multiplier and stays.
  for (const auto& [stage, damage, health] : {std::tuple(0, 10, 40), {1, 10, 40}, {3, 20, 120}}) {
    const ParamTable slime = Params().GetEnemyParams(Slime, stage);
    EXPECT_EQ(slime.At(Damage), damage);
    EXPECT_EQ(slime.At(Hp), health);
    EXPECT_EQ(slime.At(Armor), 10);
    // The cooldown varies by up to 0.1 around the configured 2, and the three draws have to differ
    // from each other.
    EXPECT_NEAR(slime.At(AutoAttackCooldown), 2, 0.1001);
    cooldowns.insert(slime.At(AutoAttackCooldown));
  }
  EXPECT_EQ(cooldowns.size(), 3u);
}

TEST_F(Characters, AChosenSkillSwapsPlacesWithTheSlotsOwn) {
  Start();
  // Another hero's skill and a slot that does not take the skill are both refused without writing
  // a save.
  Loadouts().SelectSkill(Archer, MageLight, 0);
  Loadouts().SelectSkill(Archer, ArcherArrowBurn, 7);
  EXPECT_EQ(Stored("CharacterSkillDataStorage"), "");

  // The chosen skill and the slot's own trade places. After the first call the selector holds
  // recovery and the default arrow; the second puts the burning arrow where recovery was.
  Loadouts().SelectSkill(Archer, ArcherArrowBurn, 0);
  Loadouts().SelectSkill(Archer, ArcherArrowRecovery, 0);
  // A hero whose skills were never touched is saved with nulls.
  EXPECT_NE(
      Stored("CharacterSkillDataStorage").find(R"("Mage":{"CharacterSkills":null,"CharacterSelectorSkills":null})"),
      std::string::npos);

  Start();
  EXPECT_EQ(Loadouts().GetCharacterSkills(Archer),
            (Loadout{ArcherArrowRecovery, ArcherFastShot, ArcherHitBuff, ArcherEvade}));
  EXPECT_EQ(Loadouts().GetSkillSelector(Archer).At(0), (Loadout{ArcherArrowBurn, ArcherArrow}));
  // Repeated because the choice is random and a single draw could miss the default by luck.
  for (int i = 0; i < 20; ++i) {
    EXPECT_NE(Loadouts().GetRandomCharacterSkills(Archer).at(0), ArcherArrow) << "an opponent never has the default";
  }
}

TEST_F(Characters, GapsInASavedLoadoutAreFilledWithoutLosingASkill) {
  SetStored("CharacterSkillDataStorage", R"({"Archer": {"CharacterSkills": ["ArcherArrowBurn"]}})");
  Start();
  // The save names one skill, so the other three slots get their defaults. The default arrow,
  // pushed out of the first slot, has to turn up in the selector.
  EXPECT_EQ(Loadouts().GetCharacterSkills(Archer),
            (Loadout{ArcherArrowBurn, ArcherFastShot, ArcherHitBuff, ArcherEvade}));
  EXPECT_EQ(Loadouts().GetSkillSelector(Archer).At(0), (Loadout{ArcherArrowRecovery, ArcherArrow}));

  // The save has no entry at all for the mage, and choosing a skill must work all the same.
  Loadouts().SelectSkill(Mage, MageBurning, 0);
  EXPECT_EQ(Loadouts().GetCharacterSkills(Mage).at(0), MageBurning);
}

}
