#include "content/hub_stage/showpiece.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

#include "platform/scene/camera.h"
#include "platform/scene/mesh_builder.h"
#include "platform/scene/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace Content {
namespace {

/// In the model's units: what has to fit into a spot, pedestal and all, and how far above the spot's foot the hero's
/// feet are.
const Vector2 ShowpieceSize{2.3f, 2.95f};
constexpr float FeetHeight = 0.5f;
/// Seen a little from above, and turned a little from full face.
constexpr float ShowTilt = -13;
constexpr float ShowYaw = 190;
/// A clip is looked at this often for its widest pose. The clips on show move slowly, and the gap beside a button
/// takes up what a pose between two looks may reach beyond them; looking more often makes the hub's first load slower.
constexpr float FramingStep = 0.5f;
/// In canvas units, between the hero and a button beside him.
constexpr float FlankGap = 12;
/// In the model's units, as the camera sees it: the heights between which a hero's silhouette is taken.
constexpr float Lowest = -1, Highest = 4;
/// The reach of a band that nothing crosses.
constexpr float Unreached = 1e6f;
/// A hero who would cover a button shrinks by this share at a time, and never below the last share.
constexpr float ShrinkStep = 0.02f, SmallestShare = 0.3f;
/// The room below a pedestal is tried in this many steps.
constexpr int DropSteps = 8;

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

/// Where a flank and what hangs from it, such as its caption, lie on the screen, widened by the gap.
std::vector<Rect> FlankOnScreen(RectTransform& flank) {
  const float gap = FlankGap * glm::length(flank.ToScreen().X);
  std::vector<Rect> rects;
  const auto add = [&](RectTransform& rect) {
    const Rect r = rect.ScreenRect();
    rects.push_back({r.X - gap, r.Y - gap, r.Width + 2 * gap, r.Height + 2 * gap});
  };
  add(flank);
  for (SceneObject* child : flank.Object().Children()) {
    if (child->ActiveInHierarchy()) add(RectTransform::Of(*child));
  }
  return rects;
}

/// Fits the pedestal into the spot that is shown, facing the camera and turned as the root is, and shrinks it further
/// while the hero on it would lie over a button beside him.
class Showpiece final : public Component {
 public:
  Showpiece(SceneObject& root, SceneObject& stand, std::function<const Silhouette&()> silhouette)
      : Component(root), _stand(stand), _silhouette(std::move(silhouette)) {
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
    std::vector<Rect> flanks;
    if (_spot) {
      for (RectTransform* flank : _spot->Flanks) {
        if (flank->Object().ActiveInHierarchy()) std::ranges::copy(FlankOnScreen(*flank), std::back_inserter(flanks));
      }
    }
    // The search for a clear place depends on nothing else, so it is made again only when a rectangle has moved.
    if (!_framing || _framing->Spot != spot || _framing->Flanks != flanks) _framing = Frame(spot, std::move(flanks));
    const Vector2 feet = _framing->Feet;
    const float pixelsPerUnit = _framing->PixelsPerUnit;
    _stand.SetPosition(inWorld(feet));
    _stand.SetLocalScale(Vector3(glm::distance(inWorld(feet), inWorld(feet + Vector2(0, pixelsPerUnit)))));
    _stand.SetRotation(camera->Object().Rotation() * Euler({ShowTilt, 0, 0}) * Object().Rotation() *
                       Euler({0, ShowYaw, 0}));
  }

  /// Where on the screen the hero's feet go in that spot, and how large he is, in pixels a unit of the model.
  struct Framing {
    Rect Spot;
    std::vector<Rect> Flanks;
    Vector2 Feet;
    float PixelsPerUnit = 0;
  };

  Framing Frame(Rect spot, std::vector<Rect> flanks) const {
    const float fitted = std::min(spot.Width / ShowpieceSize.x, spot.Height / ShowpieceSize.y);
    const auto feetAt = [&](float pixelsPerUnit) {
      return spot.Center() + Vector2(0, FeetHeight - ShowpieceSize.y / 2) * pixelsPerUnit;
    };
    // A hero who would lie over a button first steps down into what room the spot has below his pedestal, which a
    // tall screen has plenty of, and shrinks only where that is not enough.
    const auto clearAt = [&](float pixelsPerUnit) -> std::optional<Vector2> {
      const float room = std::max(0.0f, (spot.Height - ShowpieceSize.y * pixelsPerUnit) / 2);
      for (int step = 0; step <= DropSteps; ++step) {
        const Vector2 feet = feetAt(pixelsPerUnit) - Vector2(0, room * static_cast<float>(step) / DropSteps);
        if (!Covers(flanks, feet, pixelsPerUnit)) return feet;
      }
      return std::nullopt;
    };
    float pixelsPerUnit = fitted;
    std::optional<Vector2> clear = clearAt(pixelsPerUnit);
    while (!clear && pixelsPerUnit > SmallestShare * fitted) {
      pixelsPerUnit -= ShrinkStep * fitted;
      clear = clearAt(pixelsPerUnit);
    }
    const Vector2 feet = clear.value_or(feetAt(pixelsPerUnit));
    return {spot, std::move(flanks), feet, pixelsPerUnit};
  }

  /// Whether the hero at rest, with his feet on that screen point and so large, would lie over any of the rectangles.
  bool Covers(const std::vector<Rect>& flanks, Vector2 feet, float pixelsPerUnit) const {
    if (flanks.empty()) return false;
    const Silhouette& silhouette = _silhouette();
    for (std::size_t band = 0; band < silhouette.Reach.size(); ++band) {
      const float low = feet.y + (silhouette.Bottom + Silhouette::Band * static_cast<float>(band)) * pixelsPerUnit;
      const float high = low + Silhouette::Band * pixelsPerUnit;
      const Vector2 reach = silhouette.Reach[band];
      if (reach.x > reach.y) continue;
      const float left = feet.x + reach.x * pixelsPerUnit;
      const float right = feet.x + reach.y * pixelsPerUnit;
      for (const Rect& flank : flanks) {
        if (high > flank.Y && low < flank.Max().y && right > flank.X && left < flank.Max().x) return true;
      }
    }
    return false;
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
  std::function<const Silhouette&()> _silhouette;
  Handle<HeroSpot> _spot;
  std::optional<Framing> _framing;
};

}

Silhouette SilhouetteOnShow(const Mesh& mesh, const AnimatorGraph& graph, std::string_view cheer) {
  // As the camera sees the model at rest; the root's own turn is left out, as the hero turns back when let go.
  const Quaternion view = Euler({ShowTilt, 0, 0}) * Euler({0, ShowYaw, 0});
  Silhouette silhouette{.Bottom = Lowest,
                        .Reach = std::vector<Vector2>(static_cast<std::size_t>((Highest - Lowest) / Silhouette::Band),
                                                      Vector2(Unreached, -Unreached))};
  const auto bandOf = [&](float y) {
    const float band = std::floor((y - Lowest) / Silhouette::Band);
    return static_cast<std::size_t>(std::clamp(band, 0.0f, static_cast<float>(silhouette.Reach.size() - 1)));
  };
  std::vector<Vector3> posed(mesh.Vertices.size());
  for (const AnimatorState& state : graph.States) {
    if (state.Name == cheer) continue;
    for (float seconds = 0; seconds < state.Clip.Length + FramingStep; seconds += FramingStep) {
      const BoneMatrices bones = state.Clip.Curve(std::min(seconds, state.Clip.Length)).Matrices(graph.Bones);
      for (std::size_t i = 0; i < posed.size(); ++i) {
        const MeshVertex& vertex = mesh.Vertices[i];
        posed[i] = view * Vector3(bones[vertex.Bone] * Vector4(vertex.Position, 1));
      }
      // A triangle's edges run between its corners, so it counts in every band that it spans.
      for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
        const Vector3 a = posed[mesh.Indices[i]], b = posed[mesh.Indices[i + 1]], c = posed[mesh.Indices[i + 2]];
        const float left = std::min({a.x, b.x, c.x}), right = std::max({a.x, b.x, c.x});
        for (std::size_t band = bandOf(std::min({a.y, b.y, c.y})); band <= bandOf(std::max({a.y, b.y, c.y})); ++band) {
          Vector2& reach = silhouette.Reach[band];
          reach = {std::min(reach.x, left), std::max(reach.y, right)};
        }
      }
    }
  }
  return silhouette;
}

void PutOnShow(SceneObject& root, SceneObject& model, std::function<const Silhouette&()> silhouette) {
  static const SharedMesh pedestal = BuildPedestal();
  SceneObject& stand = root.AddChild("Pedestal");
  stand.Add<MeshRenderer>(pedestal).InkWidth = 0.016f;
  model.SetParent(&stand, false);
  root.Add<Showpiece>(stand, std::move(silhouette));
}

}
