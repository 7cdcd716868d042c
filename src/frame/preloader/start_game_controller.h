/*
 * Takes the player from the title screen to the hub. Initialization starts a routine; after its
 * wait the routine raises the start event and leaves the scene change to a callback of the loading
 * screen.
 */
#pragma once

#include "frame/loading_screen/loading_screen_view.h"
#include "frame/mediators/mediators.h"
#include "frame/preloader/preloader.h"
#include "frame/routine_manager/routine_manager_controller.h"
#include "platform/scene/scene.h"

namespace Preloader::StartGame::inline Controllers {

/// Shows the title for a moment, then goes on to the hub without a tap.
class StartGameController final : public IStartGameController, public Common::Mediators::IInitialize {
 public:
  StartGameController(Common::LoadingScreen::LoadingScreenView& loadingScreen,
                      Common::RoutineManager::RoutineManagerController& routines, ISceneLoader& scenes)
      : _loadingScreen(loadingScreen), _routines(routines), _scenes(scenes) {}

  // Returns without waiting for the title to pass.
  void Initialize() override;

 private:
  // A coroutine that uses `this` after its wait, so it must end or be stopped before the
  // controller is destroyed.
  Routine WaitAndStart();
  void StartGame();

  Common::LoadingScreen::LoadingScreenView& _loadingScreen;
  Common::RoutineManager::RoutineManagerController& _routines;
  ISceneLoader& _scenes;
};

}
