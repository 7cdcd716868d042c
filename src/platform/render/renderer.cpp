#include "platform/render/renderer.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/render/interface_painter.h"
#include "platform/render/world_painter.h"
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
  if (x > 0 || y > 0) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
  }
  glClearColor(background.R, background.G, background.B, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

}

Renderer::Renderer(const GameFiles& files) : _interface(std::make_unique<InterfacePainter>(files)) {}

Renderer::~Renderer() = default;

void Renderer::Prepare() {
  _interface->Prepare();
  glFinish();
}

void Renderer::Draw(Scene& scene) {
  const Camera* camera = scene.MainCamera();
  // The world's painter is slow to ready. The title screen needs none, so it is made after the first frame and
  // readied a step a frame, and only a world on show waits for all of it.
  const bool isFirstFrame = !std::exchange(_hasDrawn, true);
  if (!_world && (camera || !isFirstFrame)) {
    _world = std::make_unique<WorldPainter>();
  } else if (_world && !camera) {
    _world->RehearseNext(scene.Screen().Viewport());
  }
  while (camera && _world->RehearseNext(scene.Screen().Viewport())) continue;
  ClearScreen(scene.Screen().Viewport(), camera ? camera->Background : Rgb(0x000000));
  _drawCalls = 0;
  // Laid out first, as a model may take its place from a rectangle.
  const std::vector<CanvasLayer> layers = CanvasLayers(scene);
  if (camera) _world->Gather(scene);

  float drawnFrom = BeyondEverything;
  for (auto run = layers.begin(); run != layers.end();) {
    const float distance = run->Distance;
    const auto next = std::find_if(run, layers.end(), [=](const auto& layer) { return layer.Distance != distance; });
    const float plane = distance > 0 ? distance : -BeyondEverything;
    DrawWorld(scene, plane, std::exchange(drawnFrom, plane),
              InterfacePainter::CoveredHeight({run, layers.end()}, scene.Screen()));
    _drawCalls += _interface->Paint({run, next}, scene.Screen());
    run = next;
  }
  if (drawnFrom > -BeyondEverything) DrawWorld(scene, -BeyondEverything, drawnFrom, 0);
}

void Renderer::DrawWorld(Scene& scene, float nearest, float farthest, float coveredHeight) {
  const Camera* camera = scene.MainCamera();
  if (!camera) return;
  const WorldView view{camera->ViewMatrix(), camera->ProjectionMatrix() * camera->ViewMatrix(), nearest, farthest,
                       2 * coveredHeight / scene.Screen().Height() - 1};
  _drawCalls += _world->Paint(view, scene.Screen().Viewport());
}

}
