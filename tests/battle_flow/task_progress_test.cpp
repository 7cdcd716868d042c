/*
 * Checks which events of a battle move the counters of the player's tasks. BeginWithTasks puts a
 * period with zeroed counters into the storage once the scene has begun, the test then fights or
 * raises the controllers' events itself, and Progress reads the counts back.
 */
#include "battle/attack/attack.h"
#include "battle_flow/flow_fixture.h"
#include "progression/task/task.h"
#include "skills/skills.h"

namespace FlowTests {
namespace {

using Common::Task::ETaskType;

/// A period that has every kind of task, none of them within reach.
struct TaskProgress : FlowFixture {
  void BeginWithTasks(ESceneType scene, int chapter = PlainChapter) {
    Begin(scene, chapter);
    Common::Task::TaskStoreData period;
    for (const ETaskType task : EnumValues<ETaskType>()) {
      period.CurrentTasks[task] = 0;
      period.TargetTasks[task] = 1000000;
    }
    Get<Common::Task::ITaskStorage>().AddTasks(period);
  }

  int Progress(ETaskType task) { return Get<Common::Task::ITaskStorage>().Tasks().At(task); }

  // Ordered as classic chapter, duel, adventure, so one comparison also shows that the other two
  // modes stayed uncounted.
  std::vector<int> Completions() {
    return {Progress(ETaskType::CompleteStage), Progress(ETaskType::CompleteHeroVsHeroStage),
            Progress(ETaskType::CompleteAdventureStage)};
  }
};

TEST_F(TaskProgress, CountsOnlyTheHerosAttacksDamageAndSkills) {
  BeginWithTasks(ESceneType::HeroVsHero);
  UntilEngaged();
  const auto skill = Common::Skill::ESkillType{};
  // Both fighters raise the same three events, so a counter that took in the enemy's would stand
  // too high. The damage of 12.7 counts as 12.
  for (ICharacter* actor : {&Hero(), &Enemy()}) {
    Get<Game::Attack::IAttackController>().OnAttack.Raise(Game::Attack::EAttackDirection::Auto, *actor);
    Get<Game::Attack::ITakeDamageController>().OnHit.Raise(*actor, *actor->Target(), 12.7f);
    Get<Game::Skills::ISkillExecutor>().OnSkillUse.Raise(skill, *actor);
  }
  EXPECT_EQ(Progress(ETaskType::DoAttack), 1);
  EXPECT_EQ(Progress(ETaskType::DoDamage), 12);
  EXPECT_EQ(Progress(ETaskType::UseSkill), 1);
  EXPECT_EQ(Progress(ETaskType::SpendResource),
            Get<Common::Skill::ISkillModelController>().GetSkillModel(skill)->SkillManacost());
}

TEST_F(TaskProgress, CountsAChaptersKillsItsBossAndWhatIsClaimed) {
  BeginWithTasks(ESceneType::Classic, 5);
  const int enemies = Get<Game::Characters::ICharacterSpawnController>().EnemiesCount();
  ClearWaves(5);
  Claim();
  EXPECT_EQ(Progress(ETaskType::KillEnemy), enemies);
  EXPECT_EQ(Progress(ETaskType::KillBoss), 1);
  // With three enemies this would be 130 gold, and the line below would give 18 experience.
  EXPECT_EQ(Progress(ETaskType::CollectSoft), 100 + 10 * enemies);
  EXPECT_EQ(Progress(ETaskType::CollectExp), 15 + enemies);
  EXPECT_EQ(Completions(), (std::vector{1, 0, 0}));
}

TEST_F(TaskProgress, CountsADuelOnlyWhenWonAndAnAdventureOnlyAtItsExit) {
  // The flag doubles as the expected count: a lost duel leaves 0 kills and 0 completions, a won
  // one gives 1 and 1. The counters start anew with each BeginWithTasks.
  for (const bool wins : {false, true}) {
    BeginWithTasks(ESceneType::HeroVsHero);
    UntilEngaged();
    Kill(wins ? Enemy() : Hero());
    UntilShown("Result");
    EXPECT_EQ(Progress(ETaskType::KillEnemy), wins);
    EXPECT_EQ(Completions(), (std::vector<int>{0, wins, 0}));
  }

  BeginWithTasks(ESceneType::Adventure);
  for (const char* portal : {"PortalButtons/Blue", "PortalButtons/Purple"}) {
    ClearWaves();
    UntilShown(portal);
    Tap(portal);
  }
  UntilShown("Result");
  EXPECT_EQ(Completions(), (std::vector{0, 0, 1}));
}

}
}
