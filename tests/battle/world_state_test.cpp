/*
 * Tests the battle's phase controller and the proxy in front of it in a bare scene with only a
 * loading overlay. Requests go through the proxy, which can hold them back, to the inner
 * controller, and the phases announced come back through the proxy's event into a list.
 */
#include <gtest/gtest.h>

#include "battle/world_state/world_state_controller.h"
#include "support/running_scene.h"

namespace BattleTests {
namespace {

using Game::WorldState::EWorldState;
using Phases = std::vector<EWorldState>;

struct BattlePhase : testing::Test {
  BattlePhase() {
    // The hiding takes less time than the scene then runs, so a test starts with the overlay gone.
    Overlay.Hide(nullptr, 0.1f);
    RunScene(Stage, 0.2f);
    Proxy.OnWorldStateUpdate.AddListener([this](EWorldState phase) { Heard.push_back(phase); });
  }

  // Members are built from top to bottom and each needs the one before it: the overlay the scene,
  // the controller the overlay, the proxy the controller.
  Scene Stage;
  SceneObject& OverlayObject = Stage.CreateObject("Overlay");
  Common::LoadingScreen::LoadingScreenView& Overlay =
      OverlayObject.Add<Common::LoadingScreen::LoadingScreenView>(OverlayObject.Add<CanvasGroup>());
  Game::WorldState::WorldStateController Inner{Overlay};
  Game::WorldState::WorldStateProxyController Proxy{Inner};
  Phases Heard;
};

TEST_F(BattlePhase, BeginsAtStartUpAndEndsLoadingWhenTheOverlayHasGone) {
  Overlay.Show(nullptr, 0.1f);
  RunScene(Stage, 0.2f);
  // A request made before Initialize is dropped without being announced.
  Proxy.SetWorldState(EWorldState::Battle);
  EXPECT_TRUE(Heard.empty());

  Inner.Initialize();
  RunScene(Stage, 0.4f);
  EXPECT_EQ(Heard, Phases{EWorldState::StartGame});
  RunScene(Stage, 0.2f);
  EXPECT_EQ(Heard, (Phases{EWorldState::StartGame, EWorldState::EndLoading}));
}

TEST_F(BattlePhase, HoldsRequestsBackWhileLockedAndDuringTheReviveOffer) {
  using enum EWorldState;
  // With the overlay already hidden, StartGame and EndLoading both come without the scene having
  // to run.
  Inner.Initialize();
  Proxy.SetWorldState(Battle);

  Proxy.LockChange();
  for (const EWorldState request : {Play, EndWave, Battle, Respawn}) Proxy.SetWorldState(request);
  // Of the four requests made under the lock, EndWave is the one kept, though it came neither
  // first nor last.
  EXPECT_EQ(Proxy.NextState(), EndWave);

  // Unlocking does not replay the kept request: EndWave is missing from the phases heard.
  Proxy.UnlockChange();
  Proxy.SetWorldState(Respawn);
  Proxy.SetWorldState(WaitEnd);
  // During Respawn the proxy only remembers WaitEnd, so the test hands it to the inner controller
  // directly.
  Inner.SetWorldState(Proxy.NextState());
  EXPECT_EQ(Heard, (Phases{StartGame, EndLoading, Battle, Respawn, WaitEnd}));
}

}
}
