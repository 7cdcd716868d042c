/*
 * Plays an adventure from its first stage to the exit, once with the buttons and once by tapping
 * objects in the scene. A stage is cleared, a portal chosen, and the hero walks into the next
 * stage, where enemies or a heal await him. The fixture's methods check positions, labels and
 * banners on the way, so each passage is verified and not just the end. A second suite measures
 * how the portals open.
 */
#include "battle_flow/flow_fixture.h"
#include "battle_flow/portal/portal.h"
#include "battle_flow/stage_reward/stage_reward.h"
#include "platform/scene/camera.h"
#include "platform/scene/collider.h"

namespace FlowTests {
namespace {

using Game::Portal::EPortalType;

/// Makes its choices with the buttons, or by tapping the things on the road.
struct Adventure : FlowFixture, testing::WithParamInterface<bool> {
  bool TapsObjects() const { return GetParam(); }

  void TapObject(const SceneObject& object) {
    // The collider's centre is given in the object's own space and has to be brought into the
    // world before the camera can project it.
    const Vector3 middle = object.TransformPoint(object.Get<Collider>()->Center);
    Tap(ToPicture(Get<Scene>().MainCamera()->WorldToScreenPoint(middle)));
  }

  void Choose(EPortalType type) {
    UntilPhase(EWorldState::SelectPortal);
    EXPECT_EQ(Hero().CharacterView()->Object().LocalPosition(), Vector3(0, 0, 18));
    // The purple exit is offered only from the second stage on. The blue label depends on it: F
    // when blue stands alone, R beside purple.
    const bool hasExit = Level().LevelWave() > 1;
    EXPECT_EQ(IsShown("PortalButtons/Purple"), hasExit);
    EXPECT_EQ(TextOf("PortalButtons/Blue/ButtonText"), hasExit ? "R" : "F");
    if (!TapsObjects()) return Tap("PortalButtons/" + EnumName(type));
    TapObject(Get<Game::Portal::IPortalStorage>().GetPortal(type)->Object());
  }

  /// Goes through the blue portal and returns when the hero stands before what the next stage holds.
  void GoOn() {
    // Read before the choice, because going through the portal raises the wave number. From stage
    // 9 the next is 10, which is announced as BOSS.
    const int next = Level().LevelWave() + 1;
    Choose(EPortalType::Blue);
    UntilPhase(EWorldState::PlayNotify);
    EXPECT_EQ(TextOf("WaveNotify"), next == 10 ? "BOSS" : Format("Stage {0}", next));
    Until([this] { return Phase() != EWorldState::PlayNotify; }, "the hero has walked in");
    EXPECT_EQ(Hero().CharacterView()->Object().LocalPosition(), Vector3(0, 0, 10));
  }

  void TakeHeal() {
    if (!TapsObjects()) return Tap("RewardButtons/HealButton");
    TapObject(Get<Game::StageReward::IStageRewardStorage>()
                  .GetStageRewardView(Game::StageReward::EStageRewardType::Heal)
                  ->StageRewardView()
                  .Object());
  }
};

TEST_P(Adventure, LeadsPastAHealAndABossAndOutByTheExit) {
  Begin(ESceneType::Adventure);
  // Ends at the first stage that offers a heal. Setting the number back to 4 makes GoOn enter
  // stage 5 once more with a new draw.
  while (Phase() != EWorldState::SelectReward) {
    ClearWaves();
    // The fifth stage heals only by chance, so it is played until it does.
    if (Level().LevelWave() == 5) Level().SetLevelWave(4);
    GoOn();
  }
  EXPECT_EQ(Level().LevelWave(), 5);
  EXPECT_TRUE(Enemies().empty());
  Hero().Model().SetParamValue(ECharacterParams::Hp, 0.5f * HeroHealth);
  // Tried twice in a row: together the two bring the hero from 50000 to 70000 of his 100000
  // health.
  TakeHeal();
  TakeHeal();
  EXPECT_FLOAT_EQ(HealthOf(Hero()), 0.7f * HeroHealth);

  // The first passage leaves the heal stage, which has no enemies to clear, so here GoOn comes
  // before ClearWaves.
  while (Level().LevelWave() < 10) {
    GoOn();
    ClearWaves();
  }
  Choose(EPortalType::Purple);
  UntilShown("Result");
  EXPECT_EQ(TextOf("Result/Title"), "ADVENTURE CLEAR");
  EXPECT_EQ(StarsShown(), 3);
  // The bundle comes twice: from the boss, and as the bonus for leaving alive.
  EXPECT_EQ(Claim(), (RewardTable{{ERewardType::Soft, 300}, {ERewardType::Exp, 4}, {ERewardType::Hard, 12}}));
  // Leaving by the exit after the boss counts as a win and moves the player from chapter 3 to 4.
  EXPECT_EQ(Amount(ECurrencyType::Stage), PlainChapter + 1);
}

// Runs the suite for both values of the parameter and gives each run a readable name.
INSTANTIATE_TEST_SUITE_P(Choosing, Adventure, testing::Bool(),
                         [](const auto& info) { return info.param ? "ByTappingObjects" : "ByButtons"; });

using Portals = FlowFixture;

TEST_F(Portals, AppearOneAfterTheOtherWhenAStageIsCleared) {
  const auto secondsUntilOpen = [this](EPortalType type) {
    const SceneObject& portal = Get<Game::Portal::IPortalStorage>().GetPortal(type)->Object();
    // Counts from the moment of the call until the portal becomes active, so consecutive calls
    // measure the gaps between openings.
    return RealSecondsUntil([&] { return portal.ActiveSelf(); });
  };
  Begin(ESceneType::Adventure);
  ClearWaves();
  EXPECT_NEAR(secondsUntilOpen(EPortalType::Blue), 0.25, 0.04);
  UntilShown("PortalButtons");
  Tap("PortalButtons/Blue");
  ClearWaves();
  // From the second stage on purple opens first. The blue one follows 0.25 seconds after it, not
  // after the end of the fight.
  EXPECT_NEAR(secondsUntilOpen(EPortalType::Purple), 0.25, 0.04);
  EXPECT_NEAR(secondsUntilOpen(EPortalType::Blue), 0.25, 0.04);
}

}
}
