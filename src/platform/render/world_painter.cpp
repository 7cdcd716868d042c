#include "platform/render/world_painter.h"

#include <algorithm>
#include <array>

#include "platform/scene/scene.h"
#include "platform/ui/rect_transform.h"

inline namespace Platform {
namespace {

bool IsSoftwareDriver() {
  const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                             [=](const char* name) { return driver.find(name) != driver.npos; });
}

/// Nothing of the world hangs under a canvas, so the thousands of objects of a long list are never looked at.
void CollectWorld(const SceneObject& parent, WorldObjects& world) {
  for (const SceneObject* child : parent.Children()) {
    if (!child->ActiveSelf() || child->Get<RectTransform>()) continue;
    world.Objects.push_back(child);
    CollectWorld(*child, world);
  }
}

}

WorldPainter::WorldPainter(Rect viewport) {
  Rehearse(_sampledLayer, viewport);
  if (IsSoftwareDriver()) Rehearse(_filteredLayer.emplace(ESmoothing::EdgeFilter), viewport);
}

void WorldPainter::Gather(Scene& scene) {
  WorldObjects world;
  CollectWorld(scene.Root(), world);
  _meshes.Gather(world);
  _particles.Gather(world);
}

int WorldPainter::Paint(const WorldView& view, Rect viewport) {
  ScreenBounds bounds = _meshes.Select(view);
  bounds.Include(_particles.Select(view));
  if (!bounds.ReachesScreen()) return 0;
  SmoothingLayer& layer = _filteredLayer && bounds.FillsScreen() ? *_filteredLayer : _sampledLayer;
  layer.Begin(viewport);
  int drawCalls = _meshes.Paint(view);
  drawCalls += _particles.Paint(view);
  layer.End(bounds);
  return drawCalls + 1;
}

void WorldPainter::Rehearse(SmoothingLayer& layer, Rect viewport) {
  layer.Begin(viewport);
  _meshes.Rehearse();
  _particles.Rehearse();
  layer.End({Vector2(0), Vector2(0)});
}

}
