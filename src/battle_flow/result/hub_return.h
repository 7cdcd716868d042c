#pragma once

#include "frame/loading_screen/loading_screen_view.h"
#include "frame/sound/sound.h"
#include "platform/scene/scene.h"

namespace Game::Result::inline Controllers {

/// The way out of a battle, whether it was finished or abandoned.
class HubReturn {
 public:
  HubReturn(Common::LoadingScreen::LoadingScreenView& loadingScreen, Common::Sound::ISoundController& sound,
            ISceneLoader& scenes, Time& time)
      : _loadingScreen(loadingScreen), _sound(sound), _scenes(scenes), _time(time) {}

  /// Fades the loading screen in, which blocks all taps, and then loads the hub at normal speed.
  void Start();

 private:
  Common::LoadingScreen::LoadingScreenView& _loadingScreen;
  Common::Sound::ISoundController& _sound;
  ISceneLoader& _scenes;
  Time& _time;
};

}
