/*
 * Waits one second in a routine, then announces the start and brings up the loading screen on the
 * way to the hub.
 */
#include "frame/preloader/start_game_controller.h"

namespace Preloader::StartGame::inline Controllers {
namespace {

constexpr float TitleSeconds = 1;
constexpr float FadeSeconds = 1;

}

void StartGameController::Initialize() { _routines.StartRoutine(WaitAndStart()); }

Routine StartGameController::WaitAndStart() {
  co_await Seconds{TitleSeconds};
  StartGame();
}

void StartGameController::StartGame() {
  // Raised before the loading screen is asked for, so listeners hear of the start before the scene
  // change is under way.
  OnStartGame.Raise();
  _loadingScreen.Show([this] { _scenes.LoadScene(SceneName(Common::Mediators::ESceneType::Meta)); }, FadeSeconds);
}

}
