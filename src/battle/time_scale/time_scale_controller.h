#pragma once

#include "battle/time_scale/time_scale.h"
#include "platform/core/container.h"
#include "platform/core/frame_time.h"

namespace Game::TimeScale::inline Controllers {

/// Sets the engine's time scale for the length of a battle, which begins and ends at normal speed.
class TimeScaleController final : public ITimeScaleController, public IDisposable {
 public:
  explicit TimeScaleController(Time& time) : _time(time) { _time.SetTimeScale(NormalSpeed); }

  float TimeScale() const override { return _timeScale; }
  bool IsPaused() const override { return _time.TimeScale() == 0; }
  void Resume() override { _time.SetTimeScale(_timeScale); }
  void Pause() override { _time.SetTimeScale(0); }

  void ChangeScale(float value, ETimeScaleDirection direction) override {
    _timeScale = value;
    _time.SetTimeScale(value);
    OnTimeScaleChange.Raise(value, direction);
  }

  /// However the battle was left, neither its speed nor a pause reaches the hub.
  void Dispose() override { _time.SetTimeScale(NormalSpeed); }

 private:
  static constexpr float NormalSpeed = 1;

  Time& _time;
  float _timeScale = NormalSpeed;
};

}
