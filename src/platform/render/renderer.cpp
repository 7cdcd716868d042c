#include "platform/render/renderer.h"

#include <limits>

#include "platform/render/mesh_painter.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene.h"

inline namespace Platform {
namespace {

constexpr float BeyondEverything = std::numeric_limits<float>::infinity();

void ClearScreen(Rect viewport, Color background) {
  const auto x = static_cast<GLint>(viewport.X), y = static_cast<GLint>(viewport.Y);
  const auto width = static_cast<GLsizei>(viewport.Width), height = static_cast<GLsizei>(viewport.Height);
  glViewport(x, y, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  if (x > 0 || y > 0) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
  }
  glClearColor(background.R, background.G, background.B, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

}

struct Renderer::Painters {
  MeshPainter Meshes;
};

Renderer::Renderer(const GameFiles&) : _painters(std::make_unique<Painters>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw(Scene& scene) {
  const Camera* camera = scene.MainCamera();
  ClearScreen(scene.Screen().Viewport(), camera ? camera->Background : Rgb(0x000000));
  _drawCalls = 0;
  _painters->Meshes.Gather(scene);
  DrawWorld(scene, -BeyondEverything, BeyondEverything);
}

void Renderer::DrawWorld(Scene& scene, float nearest, float farthest) {
  const Camera* camera = scene.MainCamera();
  if (!camera) return;
  const WorldView view{camera->ViewMatrix(), camera->ProjectionMatrix() * camera->ViewMatrix(), nearest, farthest};
  _drawCalls += _painters->Meshes.Paint(view);
}

}
