#include "content/hub_stage/showpiece.h"

#include "platform/scene/camera.h"
#include "platform/scene/mesh_builder.h"
#include "platform/scene/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace Content {
namespace {

/// In the model's units: what has to fit into a spot, and how far above the spot's foot the hero's feet are.
const Vector2 ShowpieceSize{2.3f, 2.95f};
constexpr float FeetHeight = 0.5f;
/// Seen a little from above, and turned a little from full face.
constexpr float ShowTilt = -13;
constexpr float ShowYaw = 190;

SharedMesh BuildPedestal() {
  constexpr float Radius = 1.02f;
  const Finish gold = Finish(0xffd54a, 0xf5941f).Glowing(0.35f);
  MeshBuilder mesh(2);
  mesh.Lathe({0x3d4688, 0x232a55}, {{0, -0.26f}, {1.14f, -0.26f}, {1.14f, -0.16f}, {Radius, -0.14f}, {Radius, -0.02f}});
  mesh.Lathe(0x444e96, {{Radius, -0.02f}, {Radius - 0.04f, 0}, {0, 0}});
  mesh.Torus(gold, Radius, 0.03f, {{0, -0.02f, 0}});
  for (int stud = 0; stud < 12; ++stud) {
    mesh.Sphere(gold, Euler({0, 30.0f * stud, 0}) * Vector3(0, -0.2f, 1.135f), 0.035f);
  }
  mesh.SetOutlined(false);
  mesh.Torus(0x7380d4, 0.8f, 0.02f, {.Scale = {1, 0.3f, 1}});
  mesh.SoftDisc(Rgb(0x141830, 0.55f), 0.72f, {{0, 0.012f, 0}});
  return mesh.Build();
}

/// Fits the pedestal into the spot that is shown, facing the camera and turned as the root is.
class Showpiece final : public Component {
 public:
  Showpiece(SceneObject& root, SceneObject& stand) : Component(root), _stand(stand) {
    UpdateEveryFrame(EFramePhase::Animation);
  }

 private:
  void OnEnable() override { Update(); }

  void Update() override {
    const Camera* camera = Object().Scene().MainCamera();
    if (!camera) return;
    const float distance = camera->WorldToViewportPoint(Object().Position()).z;
    const auto inWorld = [&](Vector2 point) {
      const Ray ray = camera->ScreenPointToRay(point);
      return ray.Origin + ray.Direction * (distance - camera->Near);
    };
    const Rect spot = SpotOnScreen();
    const float pixelsPerUnit = std::min(spot.Width / ShowpieceSize.x, spot.Height / ShowpieceSize.y);
    const Vector2 feet = spot.Center() + Vector2(0, FeetHeight - ShowpieceSize.y / 2) * pixelsPerUnit;
    _stand.SetPosition(inWorld(feet));
    _stand.SetLocalScale(Vector3(glm::distance(inWorld(feet), inWorld(feet + Vector2(0, pixelsPerUnit)))));
    _stand.SetRotation(camera->Object().Rotation() * Euler({ShowTilt, 0, 0}) * Object().Rotation() *
                       Euler({0, ShowYaw, 0}));
  }

  Rect SpotOnScreen() {
    Scene& scene = Object().Scene();
    if (!_spot || !_spot->Object().ActiveInHierarchy()) {
      const std::vector<HeroSpot*> shown = scene.FindActive<HeroSpot>();
      _spot = shown.empty() ? Handle<HeroSpot>() : Handle<HeroSpot>(*shown.back());
    }
    if (_spot) return _spot->Transform().ScreenRect();
    const Vector2 screen = scene.Screen().Size();
    return {0.2f * screen.x, 0.35f * screen.y, 0.6f * screen.x, 0.42f * screen.y};
  }

  SceneObject& _stand;
  Handle<HeroSpot> _spot;
};

}

void PutOnShow(SceneObject& root, SceneObject& model) {
  static const SharedMesh pedestal = BuildPedestal();
  SceneObject& stand = root.AddChild("Pedestal");
  stand.Add<MeshRenderer>(pedestal).InkWidth = 0.016f;
  model.SetParent(&stand, false);
  root.Add<Showpiece>(stand);
}

}
