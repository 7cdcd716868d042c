#pragma once

#include "frame/motion/motion_sound.h"
#include "platform/scene/audio.h"
#include "platform/scene/component.h"

namespace Common::Sound::inline Views {

struct AudioSourceParts {
  Platform::AudioSource& AudioSource;
  Motion::MotionSound& MotionSound;
};

/// An audio source together with the component that fades it.
class AudioSourceView final : public View<AudioSourceParts> {
 public:
  using View::View;
};

}
