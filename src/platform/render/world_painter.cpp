/*
 * Collects a scene's active objects outside the interface, passes them to the mesh and particle
 * painters, and has both draw into one smoothing layer. `Gather` comes once a frame, before the
 * `Paint` calls that each draw one slab of depth from what it noted. `RehearseNext` goes through
 * the same layers and painters beforehand, a step a call, until it returns false.
 */
#include "platform/render/world_painter.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "platform/ui/rect_transform.h"

inline namespace Platform {
namespace {

/// Nothing of the world hangs under a canvas, so the thousands of objects of a long list are never looked at.
void CollectWorld(const SceneObject& parent, WorldObjects& world) {
  for (const SceneObject* child : parent.Children()) {
    // Skipping an object skips all that hangs under it.
    if (!child->ActiveSelf() || child->Get<RectTransform>()) continue;
    world.Objects.push_back(child);
    CollectWorld(*child, world);
  }
}

}

bool WorldPainter::RehearseNext(Rect viewport) {
  using enum ERehearsal;
  const ERehearsal step = _rehearsals;
  if (step == Done) return false;
  // Without a filtered layer, `Paint` uses the multisampled one for everything.
  if (step == FilteredLayer && !IsSoftwareDriver()) {
    _rehearsals = Done;
    return false;
  }
  if (step == FilteredLayer) _filteredLayer.emplace(ESmoothing::EdgeFilter);
  Rehearse(step < FilteredLayer ? _sampledLayer : *_filteredLayer, viewport, step);
  _rehearsals = static_cast<ERehearsal>(static_cast<int>(step) + 1);
  return _rehearsals != Done;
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
  // Bounds that include nothing are inside out, from 1e9 to -1e9, and fail this test too.
  if (!view.Shows(bounds)) return 0;
  SmoothingLayer& layer = _filteredLayer && view.IsFilledBy(bounds) ? *_filteredLayer : _sampledLayer;
  // Rows that the interface will hide need no smoothing: with the lowest quarter covered, `Bottom`
  // is -0.5.
  bounds.Min.y = std::max(bounds.Min.y, view.Bottom);
  layer.Begin(viewport, bounds);
  int drawCalls = _meshes.Paint(view);
  drawCalls += _particles.Paint(view);
  layer.End();
  // One more for laying down the layer.
  return drawCalls + 1;
}

void WorldPainter::Rehearse(SmoothingLayer& layer, Rect viewport, ERehearsal step) {
  using enum ERehearsal;
  // A single point still gets the fringe around it, so the layer is a few pixels wide and not
  // empty.
  layer.Begin(viewport, {Vector2(0), Vector2(0)});
  if (step == SampledModels || step == FilteredModels) _meshes.Rehearse();
  if (step == SampledParticles || step == FilteredParticles) _particles.Rehearse();
  layer.End();
}

}
