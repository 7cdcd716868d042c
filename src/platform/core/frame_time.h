#pragma once

#include <algorithm>
#include <cstdint>

inline namespace Platform {

/// The game's frame time, both as it passes for the player (unscaled) and under the time scale.
class Time {
 public:
  static constexpr float LongestFrame = 0.1f;

  float DeltaTime() const { return _deltaTime; }
  float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
  /// Scaled seconds since the game started.
  double Now() const { return _now; }
  double UnscaledNow() const { return _unscaledNow; }
  std::uint64_t Frame() const { return _frame; }

  float TimeScale() const { return _timeScale; }
  /// Takes effect from the next frame.
  void SetTimeScale(float scale) { _timeScale = scale; }

  void BeginFrame(float seconds) {
    _unscaledDeltaTime = std::min(seconds, LongestFrame);
    _deltaTime = _unscaledDeltaTime * _timeScale;
    _unscaledNow += _unscaledDeltaTime;
    _now += _deltaTime;
    ++_frame;
  }

 private:
  float _timeScale = 1;
  float _deltaTime = 0;
  float _unscaledDeltaTime = 0;
  double _now = 0;
  double _unscaledNow = 0;
  std::uint64_t _frame = 0;
};

}
