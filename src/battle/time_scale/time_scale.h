#pragma once

#include "battle/time_scale/time_scale_enums.h"
#include "platform/core/event.h"
#include "platform/core/interface.h"

namespace Game::TimeScale::inline Interfaces {

/// The speed of the battle, which is kept through a pause.
struct ITimeScaleController : Interface {
  Event<float, ETimeScaleDirection> OnTimeScaleChange;

  /// The chosen speed, also while paused.
  virtual float TimeScale() const = 0;
  virtual bool IsPaused() const = 0;
  virtual void Resume() = 0;
  /// Takes effect at once, and so ends a pause.
  virtual void ChangeScale(float value, ETimeScaleDirection direction) = 0;
  virtual void Pause() = 0;
};

}
