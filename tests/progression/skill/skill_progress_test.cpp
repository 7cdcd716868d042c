/*
 * Checks how skill cards turn into levels, how levels turn into skill values, and when the badge
 * for new skills goes out. Cards go in through the progress controller, which updates the progress
 * storage, and the skill models follow the stored level. An opponent's models come from a separate
 * setup call and do not touch the player's.
 */
#include "progression/player_model_fixture.h"
#include "progression/skill/skill.h"

namespace {

using namespace Common::Skill;
using enum ESkillType;

struct SkillProgress : PlayerModelFixture {
  SkillProgress() {
    // ArcherArrow starts at level 1 and MageLight is locked at level 0. Skills left out of this
    // config have no progress to store.
    Configure(EConfigType::SkillProgressValuesConfig,
              R"({"ArcherArrow": {"UpgradeLvl": 1, "Count": 0}, "MageLight": {"UpgradeLvl": 0, "Count": 0}})");
    Configure(EConfigType::SkillsUpgradeConfig, R"({"SkillUpgrades": {"ArcherArrow": {"2": 10, "3": 20}}})");
    Configure(EConfigType::SkillsParamsConfig,
              R"({"ArcherArrow": {"Value": 100, "Duration": 4}, "MageLight": {"Value": 50}})");
    // These amounts are added for each level above the first.
    Configure(EConfigType::SkillsUpgradeParamsConfig, R"({"ArcherArrow": {"Value": 15}, "MageLight": {"Value": 5}})");
  }

  ISkillsProgressStorage& Progress() { return Get<ISkillsProgressStorage>(); }
  ISkillModelController& Models() { return Get<ISkillModelController>(); }
  void AddCards(ESkillType skill, int count) { Get<ISkillProgressController>().AddSkillsCards(skill, count); }
  static float ValueOf(const ISkillModel* model) { return model->SkillParams().At(ESkillParamsType::Value); }
};

TEST_F(SkillProgress, CardsBuyAsManyLevelsAsTheyPayFor) {
  Start();
  const struct {
    int Level, Cards, Added, NewLevel, NewCards;
  } cases[] = {{1, 0, 9, 1, 9}, {1, 0, 25, 2, 15}, {2, 15, 5, 3, 0}, {1, 0, 30, 3, 0}, {3, 4, 100, 3, 104}};
  for (const auto& each : cases) {
    Progress().UpdateSkillProgress(ArcherArrow, each.Level, each.Cards);
    AddCards(ArcherArrow, each.Added);
    EXPECT_EQ(std::pair(Progress().SkillLvl(ArcherArrow), Progress().SkillProgressCount(ArcherArrow)),
              std::pair(each.NewLevel, each.NewCards));
  }

  // RogeBurst has no progress record, so its cards are ignored and no entry is created.
  AddCards(RogeBurst, 5);
  EXPECT_EQ(Stored("SkillsProgressStorage"),
            R"({"ArcherArrow":{"UpgradeLvl":3,"Count":104},"MageLight":{"UpgradeLvl":0,"Count":0}})");
}

TEST_F(SkillProgress, ModelsFollowTheLevelAndAnOpponentHasItsOwn) {
  Start();
  const ISkillModel* arrow = Models().GetSkillModel(ArcherArrow);
  EXPECT_EQ(ValueOf(Models().GetSkillModel(MageLight)), 50) << "a locked skill shows its first level";

  AddCards(ArcherArrow, 30);
  // The pointer was fetched before the upgrade, so the model must change in place. Level 3 gives
  // 100 + 2 * 15 = 130, and Duration has no upgrade and stays at 4.
  EXPECT_EQ(arrow->SkillParams(), (SkillParamTable{{ESkillParamsType::Value, 130}, {ESkillParamsType::Duration, 4}}));

  Models().SetupEnemySkills({{ArcherArrow, 2}});
  EXPECT_EQ(ValueOf(Models().GetEnemySkillModel(ArcherArrow)), 115);
  Models().SetupEnemySkills({{MageLight, 0}});
  // Unlike the player's locked skill, an opponent's level 0 is not raised to 1: 50 - 5 = 45.
  EXPECT_EQ(ValueOf(Models().GetEnemySkillModel(MageLight)), 45);
  // Each setup replaces the opponent's whole set, so the arrow from the first call is gone.
  EXPECT_EQ(Models().GetEnemySkillModel(ArcherArrow), nullptr);

  Start();
  EXPECT_EQ(ValueOf(Models().GetSkillModel(ArcherArrow)), 130);
}

TEST_F(SkillProgress, ASkillMissingFromTheSaveStartsAsConfigured) {
  SetStored("SkillsProgressStorage", R"({"MageLight": {"UpgradeLvl": 2, "Count": 3}})");
  Start();
  EXPECT_EQ(Progress().SkillLvl(MageLight), 2);
  // The save has no entry for this skill, so its level comes from the config, while MageLight
  // keeps the saved one.
  EXPECT_EQ(Progress().SkillLvl(ArcherArrow), 1);
}

TEST_F(SkillProgress, TheBadgeLastsUntilItIsSeenAndASceneStarts) {
  Start();
  AddCards(ArcherArrow, 1);
  Start();
  Get<ISkillNewHandler>().DisableNotify();
  // Neither the restart nor the notice of being seen is enough alone. The badge goes out at the
  // next scene's start.
  EXPECT_TRUE(Get<ISkillNewHandler>().HasNewSkills());

  UntilScene("MetaScene");
  EXPECT_FALSE(Get<ISkillNewHandler>().HasNewSkills());
}

}
