#pragma once

#include "platform/core/numbers.h"
#include "platform/scene/scene.h"

/// Runs the components and tweens of a bare scene, at 60 frames a second.
inline void RunScene(Scene& scene, float seconds) {
  for (int frames = RoundToInt(seconds * 60); frames > 0; --frames) {
    scene.Time().BeginFrame(1.0f / 60);
    for (const EFramePhase phase : {EFramePhase::Update, EFramePhase::Routines, EFramePhase::Animation}) {
      scene.UpdateComponents(phase);
    }
    scene.Tweens().Update();
    scene.DestroyDoomedObjects();
  }
}
