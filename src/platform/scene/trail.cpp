/*
 * Records where its object has been as points that age in game time and drop out after the style's
 * seconds.
 */
#include "platform/scene/trail.h"

#include "platform/scene/scene.h"

inline namespace Platform {

TrailRenderer::TrailRenderer(SceneObject& object, Style style) : Component(object), Look(style) {
  UpdateEveryFrame(EFramePhase::Animation);
}

void TrailRenderer::Update() {
  for (Point& point : _points) point.Age += Object().Scene().Time().DeltaTime();
  std::erase_if(_points, [this](const Point& point) { return point.Age > Look.Seconds; });
  const Vector3 position = Object().Position();
  // A resting object adds nothing until its last point expires; then the list gets a fresh one.
  if (_points.empty() || _points.back().Position != position) _points.push_back({position, 0});
}

}
