/*
 * Checks how enemies are spawned and when a wave counts as over, in ordinary chapters, a duel and
 * adventure stages. The tests walk the battle through its phases, kill enemies directly and watch
 * the wave number, which rises once a wave has ended. The adventure test sets phases and stage
 * numbers itself to reach a given stage quickly.
 */
#include <set>

#include "battle/battle_fixture.h"
#include "battle_flow/level/level.h"
#include "frame/data_providers/character_data.h"

namespace BattleTests {
namespace {

struct Waves : BattleFixture {
  void KillAllEnemies() {
    for (ICharacter* enemy : Enemies()) Kill(*enemy);
  }
  bool IsBoss(const ICharacter& enemy) {
    return Contains(Get<Common::DataProviders::ICharacterRoleDataProvider>().AvailableBosses(),
                    enemy.CharacterStaticData().CharacterType);
  }
  auto& Level() { return Get<Game::Level::ILevelController>(); }
};

TEST_F(Waves, AChapterHasFiveWavesAndABossChapterEndsWithItsBossAlone) {
  for (const auto& [chapter, hasBoss] : {std::pair{7, false}, {10, true}}) {
    SCOPED_TRACE(chapter);
    Enter({.Chapter = chapter});
    Calm(Hero());
    int total = 0;
    for (int wave = 0; wave < 5; ++wave) {
      UntilPhase(EWorldState::Battle);
      const int count = CountOf(Enemies());
      const bool isBossWave = hasBoss && wave == 4;
      // The last wave of a boss chapter holds one enemy. Other waves hold three, and in a boss
      // chapter two are allowed as well.
      EXPECT_TRUE(isBossWave ? count == 1 : count == 3 || (hasBoss && count == 2)) << count;
      // Enemies of one wave must not share an x position, so the set has to be as large as the
      // wave.
      std::set<float> lanes;
      for (ICharacter* enemy : Enemies()) {
        EXPECT_EQ(IsBoss(*enemy), isBossWave);
        lanes.insert(enemy->Position().x);
      }
      EXPECT_EQ(CountOf(lanes), count);
      total += count;
      KillAllEnemies();
      // The wave number starts at 0, so after the first wave it has to exceed 0 before the loop
      // looks for the next battle.
      Until([&] { return Level().LevelWave() > wave; }, "the wave ends", 5);
    }
    // The spawner's count runs over the whole chapter, for instance 5 * 3 = 15 in chapter 7.
    EXPECT_EQ(Get<Game::Characters::ICharacterSpawnController>().EnemiesCount(), total);
    EXPECT_EQ(Get<Game::Characters::IHeroSpawn>().CharacterType().has_value(), hasBoss);
  }
}

TEST_F(Waves, AWaveWaitsForAStragglerAndEndsEvenIfThatDiesOnItsWay) {
  for (const bool diesWalking : {false, true}) {
    SCOPED_TRACE(diesWalking);
    Enter();
    Calm(Hero());
    UntilPhase(EWorldState::Play);
    ICharacter& straggler = Enemy(2);
    // Sent off during Play to a point farther away, so that the battle begins while this enemy is
    // still on its way.
    straggler.Move({0, 0, 12});
    UntilPhase(EWorldState::Battle);
    Kill(Enemy(0));
    Kill(Enemy(1));
    // Leaves time for the two dead to be removed and for a wave that ended too early to show
    // itself.
    Wait(1.5f);
    ASSERT_EQ(Enemies().size(), 1u);
    EXPECT_EQ(Phase(), EWorldState::Battle);

    if (!diesWalking) {
      Until([&] { return Hero().Target() == &straggler; }, "the straggler arrives", 5);
      EXPECT_FLOAT_EQ(straggler.Position().z, 8);
    }
    const float placeOfDeath = straggler.Position().z;
    Kill(straggler);
    Wait(0.5f);
    // Death has to cancel the walk; otherwise the body would go on sliding towards its place.
    EXPECT_EQ(straggler.Position().z, placeOfDeath);

    Until([&] { return Level().LevelWave() == 1; }, "the wave ends", 2);
    UntilPhase(EWorldState::Battle);
    // By the next battle the view has been taken from the dead enemy, while the character object
    // itself can still be asked.
    EXPECT_EQ(straggler.CharacterView(), nullptr);
  }
}

TEST_F(Waves, TheDuelsOpponentDrawsItsNumbersAroundTheHeros) {
  using enum ECharacterParams;
  Enter({.Scene = ESceneType::HeroVsHero, .Hero = ECharacterType::Paladin});
  UntilPhase(EWorldState::PlayNotify);

  const auto& own = Hero().Model();
  const auto& other = Enemy().Model();
  bool differs = false;
  for (const ECharacterParams param : {MaxHp, Damage, HpRegen, CritChance, Armor}) {
    // Each number may stray by a quarter of the hero's: from 200 the opponent gets 150 to 250.
    EXPECT_NEAR(other[param], own[param], own[param] * 0.25f) << EnumName(param);
    differs |= other[param] != own[param];
  }
  // One differing number out of the five is enough, which rules out a plain copy of the hero.
  EXPECT_TRUE(differs);
  EXPECT_EQ(other[Hp], other[MaxHp]);
  EXPECT_EQ(other[Resource], 0);
  EXPECT_EQ(other[DelayBeforeAttack], own[DelayBeforeAttack]);
}

TEST_F(Waves, AdventureStagesRaiseTheEnemiesLevelAndBringBossesAndHeals) {
  EnterCalmFight({.Scene = ESceneType::Adventure, .Chapter = 4});
  auto& world = Get<Game::WorldState::IWorldStateProxyController>();
  // Clears the field before leaving the wave, and sets the number before StartStage, since the
  // enemies spawned there depend on it. They are counted right after that call.
  const auto enterStage = [&](int stage) {
    KillAllEnemies();
    Until([&] { return Enemies().empty(); }, "the dead are gone", 3);
    world.SetWorldState(EWorldState::EndWave);
    Level().SetLevelWave(stage);
    world.SetWorldState(EWorldState::StartStage);
    return CountOf(Enemies());
  };

  EXPECT_GE(enterStage(3), 2);
  world.SetWorldState(EWorldState::EndLoading);
  UntilPhase(EWorldState::Battle);
  EXPECT_EQ(TextOf("HealthBar/LevelLabel"), "6");

  std::set<int> sizesOfStageFive;
  // The size of stage five is random, so it is drawn repeatedly until each possible size should
  // have turned up. A size of 0 is a stage without enemies.
  for (int draws = 0; draws < 16; ++draws) sizesOfStageFive.insert(enterStage(5));
  EXPECT_EQ(sizesOfStageFive, (std::set{0, 2, 3}));

  // An assertion, because Enemy() below needs an enemy to look at.
  ASSERT_EQ(enterStage(10), 1);
  EXPECT_TRUE(IsBoss(Enemy()));
}

}
}
