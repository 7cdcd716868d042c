#pragma once

#include <memory>

#include "platform/core/game_files.h"

inline namespace Platform {

class Scene;

/// Draws a scene through its main camera into the current GL context, and changes nothing in it.
class Renderer {
 public:
  explicit Renderer(const GameFiles& files);
  ~Renderer();

  /// Fills the scene's screen and blacks out the rest of the window.
  void Draw(Scene& scene);
  /// Of the last frame.
  int DrawCalls() const { return _drawCalls; }

 private:
  struct Painters;

  void DrawWorld(Scene& scene, float nearest, float farthest);

  std::unique_ptr<Painters> _painters;
  int _drawCalls = 0;
};

}
