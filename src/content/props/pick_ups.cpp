/*
 * Builds the loot that drops in a battle, driven by one table of kinds, rewards, shapes and
 * colours. DropItemTable turns each row into a view builder, a reward and a countable flag. A
 * builder takes its mesh from a cache by kind, then sets up a root with the collider and the view,
 * and a child with everything that is seen. That child alone is shifted each frame to stay on the
 * screen, so the root keeps the item's real place.
 */
#include <map>

#include "content/props/hovering.h"
#include "content/props/props.h"
#include "platform/scene/camera.h"
#include "platform/scene/mesh_builder.h"
#include "platform/scene/particles.h"
#include "platform/scene/scene.h"

namespace Content {

using namespace Game::ItemDrop;
using Common::Reward::ERewardType;

namespace {

const Finish LootGold = Finish(0xffe066, 0xf5a01f).Shiny().Glowing(0.25f);

void AddStar(MeshBuilder& mesh, const Finish& finish, float radius, float depth, const Placement& placement) {
  std::vector<Vector2> outline;
  for (int point = 0; point < 10; ++point) {
    // Ten points 36 degrees apart, with the even ones at full radius and the odd ones at half,
    // give five tips, the first pointing up.
    outline.emplace_back(Euler({0, 0, 36.0f * point}) * Axis::Up * (point % 2 == 0 ? radius : radius / 2));
  }
  mesh.Extrude(finish, outline, depth, placement);
}

void AddCoins(MeshBuilder& mesh, const Finish& finish) {
  // Pairs of radius and height. The rim is 0.06 thick to each side and the middle 0.035, which
  // leaves a sunken face for the star.
  const std::vector<Vector2> coin{{0, -0.035f},   {0.24f, -0.035f}, {0.25f, -0.06f}, {0.32f, -0.06f},
                                  {0.32f, 0.06f}, {0.25f, 0.06f},   {0.24f, 0.035f}, {0, 0.035f}};
  mesh.Lathe(finish, coin, {{0.2f, 0.1f, 0.16f}, {90, -20, 0}, Vector3(0.85f)});
  mesh.Lathe(finish, coin, {{-0.08f, -0.03f, 0}, {90, 0, 0}});
  // Applies to the shapes added after it, so the coins keep their outline and the star has none.
  // The star reaches 0.05 from the centre, over the face at 0.035 but under the rim at 0.06.
  mesh.SetOutlined(false);
  AddStar(mesh, 0xd9781a, 0.18f, 0.1f, {{-0.08f, -0.03f, 0}});
}

void AddGem(MeshBuilder& mesh, const Finish& finish) {
  // Both settings must come before the lathe, which would otherwise turn out a smooth, round body
  // instead of a cut stone with six sides.
  mesh.SetFaceted(true);
  mesh.SetSides(6);
  mesh.Lathe(finish, {{0, -0.38f}, {0.4f, 0.1f}, {0.24f, 0.3f}, {0, 0.3f}}, {.Turn = {15, 0, 0}});
}

void AddSack(MeshBuilder& mesh, const Finish& finish) {
  mesh.Lathe({0xd9a060, 0x9a5c34},
             {{0, -0.36f}, {0.28f, -0.32f}, {0.38f, -0.12f}, {0.3f, 0.1f}, {0.11f, 0.24f}, {0.23f, 0.42f}, {0, 0.36f}});
  mesh.Torus(0xe8453c, 0.13f, 0.045f, {{0, 0.23f, 0}});
  AddStar(mesh, finish, 0.17f, 0.08f, {{0, -0.08f, -0.36f}});
}

void AddSwordAndShield(MeshBuilder& mesh, const Finish& finish) {
  // The sword is modelled upright with its point down, then tilted as a whole and set at z 0.12,
  // behind the shield, since the front is -z.
  mesh.Within({{0, 0.02f, 0.12f}, {0, 0, -42}}, [&] {
    mesh.Extrude(Finish(0xffffff, 0xb4c2e0).Shiny(),
                 {{-0.09f, 0.3f}, {-0.09f, -0.48f}, {0, -0.64f}, {0.09f, -0.48f}, {0.09f, 0.3f}}, 0.07f, {}, 0.05f);
    mesh.Box(LootGold, {0.38f, 0.09f, 0.1f}, {{0, 0.36f, 0}}, 0.03f);
    mesh.Cylinder(0x7a4428, {0, 0.38f, 0}, {0, 0.58f, 0}, 0.045f);
    mesh.Sphere(LootGold, {0, 0.6f, 0}, 0.07f);
  });
  const std::vector<Vector2> shield{{0, 0.34f},  {0.3f, 0.25f},    {0.28f, -0.08f},
                                    {0, -0.38f}, {-0.28f, -0.08f}, {-0.3f, 0.25f}};
  mesh.Extrude(Finish(0xf2f6ff, 0xa8b4d4).Shiny(), shield, 0.08f);
  mesh.SetOutlined(false);
  // The coloured plate reuses the shield's outline at 0.8 of its size, leaving a steel border. At
  // twice the depth it stands out 0.04 on both faces; at an equal depth the two surfaces would
  // coincide.
  mesh.Extrude(finish, shield, 0.16f, {.Scale = {0.8f, 0.8f, 1}}, 0.05f);
}

void AddSpellBook(MeshBuilder& mesh, const Finish& finish) {
  mesh.Within({.Turn = {0, 0, -10}}, [&] {
    mesh.Box(0xfff4dc, {0.5f, 0.62f, 0.16f}, {{0.01f, 0, 0}});
    // The covers span 0.075 to 0.125 on each side and the pages reach 0.08, so they overlap
    // slightly and no gap shows.
    for (const float z : {-0.1f, 0.1f}) mesh.Box(finish, {0.57f, 0.7f, 0.05f}, {{0, 0, z}}, 0.02f);
    mesh.Box(finish, {0.1f, 0.7f, 0.26f}, {{-0.26f, 0, 0}}, 0.04f);
    mesh.Box(LootGold, {0.12f, 0.12f, 0.28f}, {{0.25f, 0, 0}}, 0.02f);
    AddStar(mesh, LootGold, 0.18f, 0.05f, {{-0.02f, 0, -0.13f}});
  });
}

struct LootColours {
  Color Light, Dark;
};

// The rarities' colours are those of their cells.
constexpr LootColours CommonLoot{Rgb(0xa8b3cc), Rgb(0x5c6684)}, RareLoot{Rgb(0x43a5f5), Rgb(0x1f56b8)};
constexpr LootColours EpicLoot{Rgb(0xb76cf2), Rgb(0x6a2cb5)}, LegendaryLoot{Rgb(0xffbd45), Rgb(0xd9661a)};
constexpr LootColours GoldenLoot{Rgb(0xffe066), Rgb(0xf5a01f)};

struct PickUp {
  EDropItem Kind;
  ERewardType Reward;
  void (*AddShape)(MeshBuilder&, const Finish&);
  LootColours Colours;
};

// A kind without a row here gets no view, reward or countable flag from DropItemTable. Rows may
// share a shape and differ in colours alone.
constexpr PickUp PickUps[] = {
    {EDropItem::Soft, ERewardType::Soft, AddCoins, GoldenLoot},
    {EDropItem::Hard, ERewardType::Hard, AddGem, {Rgb(0x8ceaff), Rgb(0x1f86e8)}},
    {EDropItem::Item, ERewardType::Item, AddSack, GoldenLoot},
    {EDropItem::ItemCommon, ERewardType::ItemCommon, AddSwordAndShield, CommonLoot},
    {EDropItem::ItemRare, ERewardType::ItemRare, AddSwordAndShield, RareLoot},
    {EDropItem::ItemEpic, ERewardType::ItemEpic, AddSwordAndShield, EpicLoot},
    {EDropItem::ItemLegendary, ERewardType::ItemLegendary, AddSwordAndShield, LegendaryLoot},
    {EDropItem::Skill, ERewardType::Skill, AddSpellBook, {Rgb(0x4fd68a), Rgb(0x1f8a58)}},
    {EDropItem::CharacterSkill, ERewardType::CharacterSkill, AddSpellBook, {Rgb(0xff6a5c), Rgb(0xb82a3c)}},
    {EDropItem::SkillCommon, ERewardType::SkillCommon, AddSpellBook, CommonLoot},
    {EDropItem::SkillRare, ERewardType::SkillRare, AddSpellBook, RareLoot},
    {EDropItem::SkillEpic, ERewardType::SkillEpic, AddSpellBook, EpicLoot},
};

SharedMesh PickUpMesh(const PickUp& pickUp) {
  static std::map<EDropItem, SharedMesh> built;
  // Indexing adds an empty entry for a new kind, and the reference lets the mesh built below fill
  // it in place. Later drops of that kind share the mesh.
  SharedMesh& mesh = built[pickUp.Kind];
  if (!mesh) {
    MeshBuilder builder;
    pickUp.AddShape(builder, Finish(pickUp.Colours.Light, pickUp.Colours.Dark).Shiny(0.6f).Glowing(0.25f));
    mesh = builder.Build();
  }
  return mesh;
}

// At 1.25 bursts a second, each living 1.6 seconds, about two are alive at once, so one fades in
// while another fades out.
std::vector<Emitter> LootLight(Color colour) {
  // clang-format off
  return {{.Shape = EParticleShape::Burst, .Rate = 1.25f, .Life = 1.6f, .Size = 1.5f, .From = colour.WithAlpha(0.55f),
           .Additive = 0.25f, .FadeIn = 0.3f, .FadeOut = 0.5f, .Angle = {0, 360}, .Spin = 30, .Lift = -0.3f},
          {.Shape = EParticleShape::Star, .Rate = 3, .Life = 0.6f, .Size = 0.15f, .Growth = 2.4f, .From = colour,
           .FadeIn = 0.2f, .Radius = 0.45f, .Drift = {0, 0.4f, 0}}};
  // clang-format on
}

/// Loot is thrown wider than the battle's camera sees. This stops the look of a pick-up at the side of the screen.
class KeptInSight final : public Component {
 public:
  explicit KeptInSight(SceneObject& object) : Component(object) { UpdateEveryFrame(EFramePhase::Animation); }

 private:
  void Update() override {
    constexpr float Margin = 0.07f;  // Of the screen's width.
    // Without a main camera there is nothing to measure against, and the look stays where it is.
    if (!Object().Scene().MainCamera()) return;
    const Camera& camera = *Object().Scene().MainCamera();
    // Starts from the parent's place and not from its own, so the shift of the last frame is not
    // added to again. The object therefore needs a parent.
    const Vector3 place = Object().Parent()->Position();
    const Vector3 right = camera.Object().LocalRotation() * Axis::Right;
    const float across = camera.WorldToViewportPoint(place).x;
    // How far across the screen one world unit along the camera's right goes, at this item's
    // distance.
    const float perUnit = camera.WorldToViewportPoint(place + right).x - across;
    // With across at 1.03 and perUnit at 0.1, the clamp gives 0.93 and the look moves by -0.1 /
    // 0.1, one unit to the left. Within the margins the shift is zero.
    Object().SetPosition(place + right * ((std::clamp(across, Margin, 1 - Margin) - across) / perUnit));
  }
};

ItemDropView& BuildPickUp(SceneObject& root, const PickUp& pickUp) {
  constexpr float HoverHeight = 0.52f, FlightSeconds = 0.75f;
  root.SetName(EnumName(pickUp.Kind));
  root.SetActive(false);
  SceneObject& look = root.AddChild("Look");
  look.Add<KeptInSight>();
  AddHoveringModel(look, PickUpMesh(pickUp), HoverHeight);
  SceneObject& light = look.AddChild("Light");
  light.SetLocalPosition({0, HoverHeight, 0});
  light.Add<ParticleSystem>(LootLight(pickUp.Colours.Light)).SetSustained(true);
  // Pairs of time, from 0 to 1, and height: up to 2.3, down to the ground at 0.78, then one small
  // bounce.
  const AnimationCurve arcAndBounce{{0, 0.6f}, {0.35f, 2.3f}, {0.78f, 0}, {0.89f, 0.25f}, {1, 0}};
  Collider& collider = root.Add<Collider>(Vector3(0, HoverHeight, 0), Vector3(0.6f));
  // The rate is 1 / 0.75, about 1.33 a second, which takes a curve of length 1 through in 0.75
  // seconds.
  return root.Add<ItemDropView>(ItemDropParts{arcAndBounce, 1 / FlightSeconds, collider, &light});
}

}

DropItemSettings DropItemTable() {
  DropItemSettings settings;
  for (const PickUp& pickUp : PickUps) {
    // The row is held by reference, which works because PickUps lasts as long as the program. A
    // copy made in the loop would be gone when the builder runs.
    settings.Views[pickUp.Kind] = [&pickUp](SceneObject& root) -> ItemDropView& { return BuildPickUp(root, pickUp); };
    settings.DropItemRewards[pickUp.Kind] = pickUp.Reward;
    settings.CountableDictionary[pickUp.Kind] = pickUp.Kind != EDropItem::Soft && pickUp.Kind != EDropItem::Hard;
  }
  return settings;
}

}
