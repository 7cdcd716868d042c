#pragma once

#include "battle_flow/debug/debug.h"
#include "battle_flow/debug/debug_views.h"
#include "frame/debug_game/debug_game.h"
#include "frame/mediators/mediators.h"
#include "platform/core/frame_time.h"
#include "platform/ui/text.h"

namespace Game::Debug::inline Controllers {

/// Writes the rate of a single frame twice a second, also while the battle is paused.
class FPSController final : public IFPSController, public Common::Mediators::IUpdatable {
 public:
  FPSController(Text& text, const Time& time) : _text(text), _time(time) {}

  void Update(float deltaTime) override;

 private:
  static constexpr float Interval = 0.5f;

  Text& _text;
  const Time& _time;
  float _timer = Interval;
};

/// Runs the frame-rate counter in builds with the developer tools.
class DebugFPSController final : public IDebugFPSController, public Common::Mediators::IInitialize {
 public:
  DebugFPSController(const Common::DebugGame::DebugSettings& settings, Common::Mediators::IUpdateMediator& updates,
                     DebugFPSCanvasView& view, const Time& time)
      : _settings(settings), _updates(updates), _counter(view.FPS, time) {}

  void Initialize() override;

 private:
  const Common::DebugGame::DebugSettings& _settings;
  Common::Mediators::IUpdateMediator& _updates;
  FPSController _counter;
};

}
