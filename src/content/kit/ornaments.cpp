#include "content/kit/ornaments.h"

#include "platform/scene/scene.h"

namespace Content::Kit {
namespace {

/// Poses a decoration by the clock. As a layout it runs only while someone looks at it.
class Ornament final : public Layout {
 public:
  Ornament(SceneObject& object, std::function<void(float)> pose) : Layout(object), _pose(std::move(pose)) {}

  void Arrange() override { _pose(static_cast<float>(Object().Scene().Time().UnscaledNow())); }

 private:
  std::function<void(float)> _pose;
};

}

void Animate(SceneObject& object, std::function<void(float)> pose) { object.Add<Ornament>(std::move(pose)); }

Widget<Image> Rays(SceneObject& parent, std::string name, Color light, float diameter) {
  constexpr float DegreesPerSecond = -12;
  const auto rays = Picture(parent, std::move(name), RaysSprite(light)).Size(diameter);
  Animate(rays, [rays](float seconds) { rays.Turned(seconds * DegreesPerSecond); });
  return rays;
}

}
