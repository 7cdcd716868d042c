#include "platform/render/renderer.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

#include "platform/render/interface_painter.h"
#include "platform/render/particle_atlas.h"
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
  // The world's painter is slow to ready. The title screen needs none, so its particles' picture is worked out on a
  // thread of its own from the second frame on, the painter is made once that is done and readied a step a frame, and
  // only a world on show waits for all of it.
  const bool isFirstFrame = !std::exchange(_hasDrawn, true);
  if (!_world && !camera && !isFirstFrame && !_particleTexels.valid()) {
    _particleTexels = std::async(std::launch::async, ParticleAtlas::Texels);
  }
  const bool hasParticleTexels =
      _particleTexels.valid() && _particleTexels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  if (!_world && (camera || hasParticleTexels)) {
    _world = std::make_unique<WorldPainter>(_particleTexels.valid() ? _particleTexels.get() : ParticleAtlas::Texels());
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
