/*
 * Plays the game in rounds: fit the screen, take events, advance the game, draw, present, sleep.
 * WindowEvents stands between SDL and the game and holds the two flags that steer the loop, closed
 * and in the background. While the window is minimised the loop blocks on one event at a time,
 * until one restores or closes it.
 */
#include "platform/device/window_loop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/core/log.h"
#include "platform/device/window.h"
#include "platform/loop/game_loop.h"
#include "platform/render/renderer.h"

inline namespace Platform {
namespace {

using FrameClock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds FrameLength(1'000'000'000 / 60);

std::optional<EKey> KeyOf(const SDL_Keysym& key) {
  // By place, so that the letters work in a Russian layout too.
  switch (key.scancode) {
    case SDL_SCANCODE_ESCAPE: return EKey::Escape;
    case SDL_SCANCODE_BACKSPACE: return EKey::Backspace;
    case SDL_SCANCODE_RETURN: return EKey::Return;
    case SDL_SCANCODE_R: return EKey::R;
    case SDL_SCANCODE_H: return EKey::H;
    default: return std::nullopt;
  }
}

/// Turns the window's events into the game's input and life cycle.
class WindowEvents {
 public:
  WindowEvents(GameLoop& game, Window& window) : _game(game), _window(window) {}

  bool IsClosed() const { return _isClosed; }
  bool IsInBackground() const { return _isInBackground; }

  /// Takes the events of one frame. It stops at a press or a release, so that a quick tap still spans two frames.
  void Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      Handle(event);
      if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) return;
    }
  }

  void WaitForOne() {
    if (SDL_Event event; SDL_WaitEvent(&event)) Handle(event);
  }

 private:
  void Handle(const SDL_Event& event) {
    Input& input = _game.Scene().Input();
    switch (event.type) {
      case SDL_QUIT: _isClosed = true; break;
      // Any window event leads here; the window's own state, not the kind of event, decides
      // whether something changed.
      case SDL_WINDOWEVENT: FollowMinimizing(); break;
      case SDL_MOUSEMOTION: MovePointer(event.motion.x, event.motion.y); break;
      case SDL_MOUSEWHEEL: input.TurnWheel(event.wheel.preciseY); break;
      case SDL_TEXTINPUT: input.Type(event.text.text); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Another button leaves the input alone, though Poll still ends the frame's events at it.
        if (event.button.button != SDL_BUTTON_LEFT) break;
        // The position goes first, so that the press counts where the click happened even if no
        // motion event came before it.
        MovePointer(event.button.x, event.button.y);
        input.SetPointerHeld(event.type == SDL_MOUSEBUTTONDOWN);
        break;
      case SDL_KEYDOWN:
        // A held key sends further key-down events marked as repeats; just the first one gets
        // through.
        if (const auto key = KeyOf(event.key.keysym); key && !event.key.repeat) input.PressKey(*key);
        break;
    }
  }

  void MovePointer(int x, int y) {
    Scene& scene = _game.Scene();
    // Moves the origin from the window's corner to the viewport's: with a viewport starting at
    // (100, 0), pixel (300, 50) becomes (200, 50).
    scene.Input().MovePointer(_window.ToPixels(x, y) - scene.Screen().Viewport().Min());
  }

  void FollowMinimizing() {
    if (_isInBackground == _window.IsMinimized()) return;
    _isInBackground = !_isInBackground;
    _game.SetInBackground(_isInBackground);
  }

  GameLoop& _game;
  Window& _window;
  bool _isClosed = false;
  bool _isInBackground = false;
};

}

void RunInWindow(GameLoop& game, Window& window, Renderer& renderer) {
  Screen& screen = game.Scene().Screen();
  screen.NeverSleeps() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  WindowEvents events(game, window);
  FrameClock::time_point lastFrame = FrameClock::now();
  FrameClock::time_point nextFrame = lastFrame;
  bool isFirstFrame = true;
  while (!events.IsClosed()) {
    if (events.IsInBackground()) {
      events.WaitForOne();
      continue;
    }
    // Done each round because the window can be resized, and before Poll because MovePointer reads
    // the viewport.
    screen.FitInto(window.Width(), window.Height());
    events.Poll();
    const FrameClock::time_point now = FrameClock::now();
    // The exchange stores this round's time and returns the last one's, so the step covers the
    // previous round's drawing and sleep too.
    game.RunFrame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
    Guarded([&] { renderer.Draw(game.Scene()); });
    window.Present();
    // The benchmark times the launch by this line.
    if (std::exchange(isFirstFrame, false)) Log::Info("The first frame is shown");

    // A late frame is not made up for by hurrying the next ones.
    nextFrame = std::max(nextFrame + FrameLength, FrameClock::now());
    // After a frame planned for 0 ms, a quick one sleeps until 16.7 ms. One that ends at 30 ms
    // moves the plan to 30 without a sleep, and the next is due at 46.7.
    std::this_thread::sleep_until(nextFrame);
  }
}

}
