#pragma once

#include "frame/mediators/mediators_enums.h"
#include "frame/sound/sound_enums.h"
#include "platform/core/interface.h"

namespace Common::Sound::inline Interfaces {

struct ISoundController : Interface {
  /// Plays one of the effect's clips, unless sound is off or that clip has only just been started.
  virtual void PlayClip(ESound sound) = 0;
  /// Tells that another scene will be loaded in `time` seconds. The music simply plays on.
  virtual void SceneTransition(float time) = 0;
};

struct ISoundInitialize : Interface {
  /// Starts the music of the game's first scene. Later scenes keep it.
  virtual void Initialize(Mediators::ESceneType sceneType) = 0;
};

}
