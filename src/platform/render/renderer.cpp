#include "platform/render/renderer.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/render/interface_painter.h"
#include "platform/render/mesh_painter.h"
#include "platform/render/particle_painter.h"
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
  explicit Painters(const GameFiles& files) : Canvases(files) {}

  MeshPainter Meshes;
  ParticlePainter Particles;
  InterfacePainter Canvases;
};

Renderer::Renderer(const GameFiles& files) : _painters(std::make_unique<Painters>(files)) {}

Renderer::~Renderer() = default;

void Renderer::Draw(Scene& scene) {
  const Camera* camera = scene.MainCamera();
  ClearScreen(scene.Screen().Viewport(), camera ? camera->Background : Rgb(0x000000));
  _drawCalls = 0;
  // Laid out first, as a model may take its place from a rectangle.
  const std::vector<CanvasLayer> layers = CanvasLayers(scene);
  _painters->Meshes.Gather(scene);

  float drawnFrom = BeyondEverything;
  for (auto run = layers.begin(); run != layers.end();) {
    const float distance = run->Distance;
    const auto next = std::find_if(run, layers.end(), [=](const auto& layer) { return layer.Distance != distance; });
    const float plane = distance > 0 ? distance : -BeyondEverything;
    DrawWorld(scene, plane, std::exchange(drawnFrom, plane));
    _drawCalls += _painters->Canvases.Paint({run, next}, scene.Screen());
    run = next;
  }
  if (drawnFrom > -BeyondEverything) DrawWorld(scene, -BeyondEverything, drawnFrom);
}

void Renderer::DrawWorld(Scene& scene, float nearest, float farthest) {
  const Camera* camera = scene.MainCamera();
  if (!camera) return;
  const WorldView view{camera->ViewMatrix(), camera->ProjectionMatrix() * camera->ViewMatrix(), nearest, farthest};
  _drawCalls += _painters->Meshes.Paint(view);
  _drawCalls += _painters->Particles.Paint(scene, view);
}

}
