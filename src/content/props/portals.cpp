/*
 * Builds the blue and the purple portal and lists where portals may stand. Both share one recipe
 * that differs by the element's colours: a ring of stones on two steps, a shaded disc inside it,
 * particles at its centre and a short clip that makes it spring up. PortalTable hands out
 * builders, so a portal is made only when one of them is called with a root.
 */
#include "content/arenas/battle_stage.h"
#include "content/effects/emitters.h"
#include "content/props/props.h"
#include "platform/scene/mesh_builder.h"
#include "platform/scene/mesh_renderer.h"

namespace Content {

using namespace Game::Portal;

namespace {

constexpr float PortalRadius = 1.05f, PortalHeart = 1.45f;

SharedMesh PortalMesh(const Emitters::Element& element) {
  constexpr int Stones = 12;
  const Finish stone(0x8f96b8, 0x565b82), light = Finish(element.Light, element.Main).Glowing();
  MeshBuilder portal(0.7f);
  portal.Box(stone, {2.1f, 0.2f, 1.1f}, {{0, 0.1f, 0}}, 0.06f);
  portal.Box(stone, {1.5f, 0.2f, 0.75f}, {{0, 0.28f, 0}}, 0.06f);
  for (int i = 0; i < Stones; ++i) {
    // Each stone is placed at the top of the ring and the whole frame is turned about the heart,
    // 30 degrees a stone. The lowest, at height 0.4, sinks into the steps, whose top is at 0.38.
    portal.Within({{0, PortalHeart, 0}, {0, 0, 360.0f * i / Stones}}, [&] {
      const bool isKey = i % 2 == 0;
      portal.Box(stone, isKey ? Vector3(0.52f, 0.46f, 0.52f) : Vector3(0.62f, 0.32f, 0.38f), {{0, PortalRadius, 0}},
                 0.07f);
      // At 0.55 deep against the stone's 0.52, the light shows on both faces.
      if (isKey) portal.Box(light, {0.17f, 0.17f, 0.55f}, {{0, PortalRadius, 0}, {0, 0, 45}});
    });
  }
  portal.SetOutlined(false);
  const Color deep = Mix(element.Dark, Rgb(0x100c34), 0.6f);
  constexpr int Slices = 18;
  const Vector3 heart{0, PortalHeart, 0};
  // Slice 18 comes round to the place of slice 0, so the last triangle closes the disc. Turning
  // the other way would reverse the order of the triangles' corners.
  const auto rim = [&](int slice) { return heart + Euler({0, 0, -360.0f * slice / Slices}) * Axis::Up * PortalRadius; };
  for (int slice = 0; slice < Slices; ++slice) {
    portal.Triangle({heart, rim(slice), rim(slice + 1)}, {deep, element.Main, element.Main}, 1);
  }
  // Outlines return for the crystal. The facets and the four sides are set this late so that they
  // shape it alone.
  portal.SetOutlined(true);
  portal.SetFaceted(true);
  portal.SetSides(4);
  // The crystal's foot is at 2.7, just inside the top stone, which ends at 2.73.
  portal.Lathe(light.Glowing(0.6f), {{0, 0}, {0.2f, 0.2f}, {0, 0.55f}}, {{0, PortalHeart + PortalRadius + 0.2f, 0}});
  return portal.Build();
}

// The whirl lies in the plane of the ring and sits 0.03 before the disc, so the two do not
// coincide. At 3.5 a second and 1.4 seconds of life, about five overlap.
std::vector<Emitter> PortalEmitters(const Emitters::Element& element) {
  using namespace Emitters;
  // clang-format off
  const Emitter whirl{.Shape = EParticleShape::Swirl, .Facing = EParticleFacing::Object, .Rate = 3.5f, .Delay = 0.25f,
                      .Life = 1.4f, .Size = 2.3f, .Growth = 0.22f, .From = element.Light, .To = element.Main,
                      .Additive = 0.3f, .FadeIn = 0.1f, .Angle = {0, 360}, .Spin = 240, .Origin = {0, 0, -0.03f},
                      .Lift = 0};
  // clang-format on
  return {GroundWave(element, 4), whirl, Flash(element, 4), Twinkles(element, 10, 1.8f),
          Rising(EParticleShape::Star, element, 5, 0.3f)};
}

std::shared_ptr<const AnimatorGraph> PortalRising() {
  // Starts nearly flat, shoots past its full height at 0.22 and settles at 0.38, which must stay
  // the clip's length too.
  const PoseCurve curve = Keyframes({{0, Pose().Scale(0, {0.3f, 0.05f, 0.3f})},
                                     {0.22f, Pose().Scale(0, {0.94f, 1.14f, 0.94f}), EKeyEase::Decelerate},
                                     {0.38f, Pose()}});
  return std::make_shared<AnimatorGraph>(AnimatorGraph{.Bones = {{}}, .States = {{"Rise", {0.38f, curve}}}});
}

Template<PortalView> PortalTemplate(EPortalType type, const Emitters::Element& element) {
  // Type and element are captured by value, because the builder outlives this call and the violet
  // element is a local of PortalTable.
  return [type, element](SceneObject& root) -> PortalView& {
    root.SetName(EnumName(type) + "Portal");
    root.Add<Collider>(Vector3(0, 1.5f, 0), Vector3(2.6f, 3, 0.8f));
    root.Add<MeshRenderer>(PortalMesh(element)).InkWidth = PropInkWidth;
    root.Add<Animator>(PortalRising());
    root.Add<BlobShadow>(1.35f);
    SceneObject& heart = root.AddChild("Heart");
    heart.SetLocalPosition({0, PortalHeart, 0});
    heart.Add<ParticleSystem>(PortalEmitters(element)).SetSustained(true);
    PortalView& view = root.Add<PortalView>();
    view.PortalType = type;
    return view;
  };
}

}

PortalSettings PortalTable() {
  constexpr Emitters::Element Violet{Rgb(0xe6b0ff), Rgb(0xa846f5), Rgb(0x5a20b0)};
  // Two portals side by side stand 2.84 apart and their colliders are 2.6 wide, which leaves 0.24
  // between them.
  constexpr float Aside = 1.42f;
  return {.Portals = {{EPortalType::Blue, PortalTemplate(EPortalType::Blue, Emitters::Frost)},
                      {EPortalType::Purple, PortalTemplate(EPortalType::Purple, Violet)}},
          .PortalSpawn = {{EPortalSpawnPosition::Single, {0, 0, PortalLine}},
                          {EPortalSpawnPosition::Exit, {-Aside, 0, PortalLine}},
                          {EPortalSpawnPosition::Next, {Aside, 0, PortalLine}}}};
}

}
