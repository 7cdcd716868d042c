/*
 * Builds the result chest as one mesh on two bones, body and lid, with a clip that rocks it,
 * squashes it and throws the lid open. The body's parts are added first, then the builder switches
 * to the lid's bone, so the order of the calls decides what swings. A hidden child holds the
 * particles, and the clip's event both shows them and goes on to the animation handler. The
 * animator starts switched off and reaches the chest's view through the shared parts.
 */
#include "content/effects/emitters.h"
#include "content/props/props.h"
#include "platform/scene/mesh_builder.h"
#include "platform/scene/mesh_renderer.h"

namespace Content {

using namespace Game::ResultChest;

namespace {

enum EChestBone { ChestBody, ChestLid };
constexpr float ChestHalfWidth = 0.95f, ChestHalfDepth = 0.62f, ChestRim = 0.85f;

/// The outline of a half circle that stands on y 0.
std::vector<Vector2> Vault(float radius, float height) {
  std::vector<Vector2> outline;
  for (int step = 0; step <= 8; ++step) {
    // Eight steps of 22.5 degrees make 180, so the outline runs from one foot to the other, with
    // step 4 at the top. Radius and height scale apart, so the arch may be flatter than a true
    // half circle.
    const Vector3 point = Euler({0, 0, 22.5f * step}) * Axis::Right;
    outline.emplace_back(point.x * radius, point.y * height);
  }
  return outline;
}

SharedMesh ChestMesh() {
  const Finish wood(0xc9773a, 0x8a4526), gold = Finish(0xffdc55, 0xee9a22).Shiny();
  MeshBuilder chest;
  constexpr int Planks = 3;
  for (int plank = 0; plank < Planks; ++plank) {
    // Each plank is 0.85 / 3, about 0.283, high. Half a plank is added to reach its centre, so the
    // stack fills the space from 0 to ChestRim exactly.
    chest.Box(wood, {2 * ChestHalfWidth, ChestRim / Planks, 2 * ChestHalfDepth},
              {{0, (plank + 0.5f) * ChestRim / Planks, 0}}, 0.04f);
  }
  chest.Box(gold, {2 * ChestHalfWidth + 0.14f, 0.13f, 2 * ChestHalfDepth + 0.14f}, {{0, ChestRim - 0.06f, 0}}, 0.04f);
  chest.Mirrored([&] {
    for (const float z : {-ChestHalfDepth, ChestHalfDepth}) {
      chest.Box(gold, {0.26f, ChestRim, 0.26f}, {{ChestHalfWidth - 0.08f, ChestRim / 2, z * 0.88f}}, 0.06f);
    }
  });
  // The planks are solid, so this dark sheet stands in for the hollow. Its top is at 0.865, just
  // over the wood at 0.85 and the gold band at 0.855, or they would cover it.
  chest.Box(0x5a2a1c, {2 * ChestHalfWidth - 0.14f, 0.02f, 2 * ChestHalfDepth - 0.14f}, {{0, ChestRim + 0.005f, 0}});
  chest.Dome(Finish(0xfff08a, 0xffb01f).Glowing(0.7f), {0.84f, 0.28f, 0.5f}, {{0, ChestRim, 0}});
  for (int coin = 0; coin < 9; ++coin) {
    // Turning by 137.5 degrees each time keeps the coins from lining up in rows. The last coin is
    // 0.86 out, which the flattening below cuts to at most 0.65 in x and 0.36 in z, inside the
    // walls, while the falling height shapes a heap.
    const Vector3 out = Euler({0, 137.5f * coin, 0}) * Axis::Forward * (0.3f + 0.07f * coin);
    chest.Lathe(gold, {{0, 0}, {0.13f, 0}, {0.13f, 0.04f}, {0, 0.04f}},
                {{out.x * 0.75f, ChestRim + 0.3f - 0.016f * coin, out.z * 0.42f}, {out.z * 35, 0, -out.x * 25}});
  }

  // Shapes added from here on follow the lid, so a new part of the body has to go above this line.
  chest.SetBone(ChestLid);
  const auto vault = [&](const Finish& finish, float swell, float x, float width) {
    // The quarter turn lays the extrusion's length along x. Swell makes a band larger than the
    // wood beneath it, so that it stands out.
    chest.Extrude(finish, Vault(ChestHalfDepth + swell, 0.55f + swell), width,
                  {{x, ChestRim + 0.03f - swell / 4, 0}, {0, 90, 0}});
  };
  vault(wood, 0, 0, 2 * ChestHalfWidth);
  for (const float x : {-ChestHalfWidth + 0.08f, ChestHalfWidth - 0.08f}) vault(gold, 0.07f, x, 0.26f);
  vault(gold, 0.04f, 0, 0.22f);
  // The lining reaches from 0.85 to 0.89 and the vault starts at 0.88, so it shows on the
  // underside once the lid is up.
  chest.Box(0x8e1f34, {2 * ChestHalfWidth - 0.4f, 0.04f, 2 * ChestHalfDepth - 0.2f}, {{0, ChestRim + 0.02f, 0}});
  chest.Extrude(gold, {{-0.25f, 0.2f}, {0.25f, 0.2f}, {0.25f, -0.16f}, {0, -0.36f}, {-0.25f, -0.16f}}, 0.14f,
                {{0, ChestRim, ChestHalfDepth + 0.1f}}, 0.04f);
  chest.Ellipsoid(Finish(0xff6a6a, 0xc9203c).Shiny(), {0.12f, 0.14f, 0.08f},
                  {{0, ChestRim - 0.03f, ChestHalfDepth + 0.17f}});
  return chest.Build();
}

std::shared_ptr<const AnimatorGraph> ChestOpening() {
  const Pose shut, open = shut.Turn(ChestLid, {-108, 0, 0});
  const PoseCurve curve = Keyframes({
      {0, shut},
      {0.12f, shut.Turn(ChestBody, {0, 0, 7}).Move(ChestBody, {0, 0.12f, 0})},
      {0.24f, shut.Turn(ChestBody, {0, 0, -7}).Move(ChestBody, {0, 0.12f, 0}).Turn(ChestLid, {-8, 0, 0})},
      {0.46f, shut.Scale(ChestBody, {1.14f, 0.76f, 1.14f})},
      {0.62f, open.Turn(ChestLid, {-16, 0, 0}).Scale(ChestBody, {0.92f, 1.14f, 0.92f}).Move(ChestBody, {0, 0.35f, 0}),
       EKeyEase::Decelerate},
      {0.8f, open.Scale(ChestBody, {1.06f, 0.92f, 1.06f}), EKeyEase::Accelerate},
      {0.95f, open},
  });
  // The lid's pivot is the back edge of the rim, which makes it swing as on a hinge. The clip's
  // length equals its last key, and its event at 0.56 comes shortly before the leap's peak at
  // 0.62.
  return std::make_shared<AnimatorGraph>(AnimatorGraph{.Bones = {{}, {ChestBody, {0, ChestRim, -ChestHalfDepth}}},
                                                       .States = {{"Open", {0.95f, curve, {{0.56f, "Open"}}}}}});
}

/// Passes the clip's events on to the chest, and lets the treasure shine when the lid flies open.
class ChestCues final : public Component {
 public:
  ChestCues(SceneObject& object, ChestParts parts, SceneObject& shine)
      : Component(object), _clipEvent(parts.Animator.OnClipEvent.Subscribe([parts, &shine](std::string_view name) {
          shine.SetActive(true);
          parts.AnimationHandler.OnAnimationEnd(name);
        })) {}

 private:
  // Kept as a member so that the handler, which refers to the shine, is tied to this component's
  // life.
  Subscription _clipEvent;
};

}

ChestView& Chest(SceneObject& root) {
  using namespace Emitters;
  // Built on the first call and shared by every later chest.
  static const SharedMesh mesh = ChestMesh();
  root.SetName("Chest");
  // The lock is modelled on the +z side, so half a turn makes it face -z.
  root.SetLocalRotation(Euler({0, 180, 0}));

  SceneObject& shine = root.AddChild("Shine");
  shine.SetActive(false);
  shine.SetLocalPosition({0, 1.2f, 0});
  const std::vector emitters{GroundWave(Holy, 5), Halo(Holy, 3.4f),      Pillar(Holy, 2.4f),
                             Flash(Holy, 3.5f),   Twinkles(Holy, 12, 2), Glitter(Holy)};
  shine.Add<ParticleSystem>(emitters).SetSustained(true);

  SceneObject& model = root.AddChild("Model");
  model.Add<MeshRenderer>(mesh).InkWidth = PropInkWidth;
  model.Add<BlobShadow>(1.45f);
  const ChestParts parts{model.Add<Animator>(ChestOpening()), model.Add<ChestAnimationHandlerView>()};
  // Open is the only state, so the animator is held back here to keep the chest shut for now.
  parts.Animator.SetEnabled(false);
  model.Add<ChestCues>(parts, shine);
  return root.Add<ChestView>(parts);
}

}
