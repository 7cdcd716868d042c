#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <vector>

#include "platform/core/game_files.h"

inline namespace Platform {

class InterfacePainter;
class Scene;
class WorldPainter;

/// Draws a scene through its main camera into the current GL context, and changes nothing in it.
class Renderer {
 public:
  explicit Renderer(const GameFiles& files);
  ~Renderer();

  /// Has the driver build, ahead of the first picture, what drawing the interface takes, and leaves the window as it
  /// was. The driver does that at the first draw and takes its time, which may as well pass while the game starts up.
  void Prepare();
  /// Fills the scene's screen and blacks out the rest of the window.
  void Draw(Scene& scene);
  /// Of the last frame.
  int DrawCalls() const { return _drawCalls; }

 private:
  void DrawWorld(Scene& scene, float nearest, float farthest, float coveredHeight);

  std::unique_ptr<InterfacePainter> _interface;
  std::unique_ptr<WorldPainter> _world;
  /// The particles' picture takes a while to work out, and that is done beside the title's first frames.
  std::future<std::vector<std::uint8_t>> _particleTexels;
  bool _hasDrawn = false;
  int _drawCalls = 0;
};

}
