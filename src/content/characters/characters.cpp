#include "content/characters/characters.h"

#include <algorithm>
#include <map>
#include <optional>

#include "battle/characters/character_animation_event_view.h"
#include "content/characters/cast.h"
#include "content/characters/character_graphs.h"
#include "content/characters/lunge.h"
#include "content/hub_stage/showpiece.h"
#include "platform/scene/collider.h"
#include "platform/scene/contour.h"
#include "platform/scene/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace Content {

using Common::Character::CharacterParts;
using Common::Character::CharacterView;
using Common::Character::ECharacterType;
using Game::Characters::CharacterAnimationEventView;
using Game::Effects::EEffectsType;

namespace {

struct Role {
  ECharacterType Type;
  void (*Model)(Figures::Figure&);
  bool IsHero = false;
};

constexpr Role Roles[] = {
    {ECharacterType::Archer, Figures::Archer, true},
    {ECharacterType::Paladin, Figures::Paladin, true},
    {ECharacterType::Mage, Figures::Mage, true},
    {ECharacterType::Warrior, Figures::Warrior, true},
    {ECharacterType::Warlock, Figures::Warlock, true},
    {ECharacterType::Roge, Figures::Rogue, true},
    {ECharacterType::SwordShield05, Figures::RenegadeGuard},
    {ECharacterType::TwoHandsSword01, Figures::Marauder},
    {ECharacterType::TwoHandsSword02, Figures::Headsman},
    {ECharacterType::Beholder, Figures::EvilEye},
    {ECharacterType::BlackKnight, Figures::BlackKnight},
    {ECharacterType::ChestMonster, Figures::HungryChest},
    {ECharacterType::CrabMonster, Figures::Crab},
    {ECharacterType::FlyingDemon, Figures::WingedDemon},
    {ECharacterType::LizardWarrior, Figures::LizardWarrior},
    {ECharacterType::RatAssassin, Figures::RatAssassin},
    {ECharacterType::Specter, Figures::Specter},
    {ECharacterType::Werewolf, Figures::Werewolf},
    {ECharacterType::WormMonster, Figures::Worm},
    {ECharacterType::Bat, Figures::Bat},
    {ECharacterType::Dragon, Figures::Dragon},
    {ECharacterType::EvilMage, Figures::DarkSorcerer},
    {ECharacterType::Golem, Figures::Golem},
    {ECharacterType::MonsterPlant, Figures::Snapvine},
    {ECharacterType::Orc, Figures::Orc},
    {ECharacterType::Skeleton, Figures::SkeletonSoldier},
    {ECharacterType::Slime, Figures::Slime},
    {ECharacterType::Spider, Figures::Spider},
    {ECharacterType::TurtleShell, Figures::SpikedTurtle},
};

enum class EUse { Battle, Show };

/// A model on show is seen from much nearer, so it has more sides and a finer line.
constexpr float BattleDetail = 0.9f, ShowDetail = 1.7f;
constexpr float BattleInk = 0.026f, ShowInk = 0.016f;
/// The clip of a hero on show who has just been bought.
constexpr std::string_view ShowCheer = "Select";
/// Where a bow or a staff is as the shot leaves it.
const Vector3 WeaponTip{0.55f, 1.25f, 1.15f};
/// From the chest to where a blade cuts. The battle shows that cut on the attacker, who would seem to be the one hit.
const Vector3 BladeReach{0.1f, 0.15f, 1.05f};
/// In seconds: one breath, which ends before the first blink.
constexpr float LongestLead = 2;
/// How much higher on the screen a point is for each unit that it lies farther back.
constexpr float RiseOfTheBack = 0.7f;
/// In world units. Numbers that rose from above a boss would vanish behind the chapter bar.
constexpr float HighestText = 3.6f;
/// Effects are made for a fighter of the usual size, and grow less than a boss does.
constexpr float BossEffectScale = 1.4f;

/// What all the characters of one kind share.
struct Mould {
  Figures::Manner Manner;
  SharedMesh Mesh;
  std::shared_ptr<const AnimatorGraph> Graph;
  /// Of the trunk and head, without weapons and wings.
  float Height = 0;
  /// The height that is clear of them when an enemy is seen from above.
  float Overhead = 0;
  float Chest = 0;
  Vector3 Muzzle{0};
  /// Of a model on show, weapons and all, once it has been asked for.
  std::optional<Silhouette> Outline;
};

Mould MakeMould(const Role& role, EUse use) {
  Figures::Figure figure(use == EUse::Battle ? BattleDetail : ShowDetail);
  role.Model(figure);
  // A fighting hero is mostly seen from behind, where a lifted face would tip the hat over the shoulders.
  if (role.IsHero && use == EUse::Battle) figure.Manner.FaceLift = -3;
  Mould mould{figure.Manner, figure.Build(),
              use == EUse::Battle ? FighterGraph(figure.Manner, figure.Bones(), role.IsHero)
                                  : ShowGraph(figure.Manner, figure.Bones())};
  for (const MeshVertex& vertex : mould.Mesh->Vertices) {
    if (vertex.Bone <= Figures::Head || vertex.Bone == Figures::Tail) {
      mould.Height = std::max(mould.Height, vertex.Position.y);
      mould.Overhead = std::max(mould.Overhead, vertex.Position.y - RiseOfTheBack * vertex.Position.z);
    }
  }
  mould.Chest = std::min(mould.Height / 2, 1.0f);
  const bool spits = figure.Manner.Attack == Figures::EAttack::Spit;
  mould.Muzzle = spits ? Vector3(0, figure.Bones()[Figures::Head].Pivot.y, 0.9f) : WeaponTip;
  return mould;
}

Mould& MouldOf(const Role& role, EUse use) {
  static std::map<std::pair<ECharacterType, EUse>, Mould> moulds;
  const std::pair key(role.Type, use);
  if (!moulds.contains(key)) moulds.emplace(key, MakeMould(role, use));
  return moulds.at(key);
}

SceneObject& AddAnchor(SceneObject& root, std::string name, Vector3 position) {
  SceneObject& anchor = root.AddChild(std::move(name));
  anchor.SetLocalPosition(position);
  return anchor;
}

CharacterView& AddCharacter(SceneObject& root, const Role& role, const Mould& mould, float ink,
                            std::string_view attack) {
  root.SetName(std::string(EnumName(role.Type)));
  SceneObject& model = root.AddChild("Model");
  model.Add<MeshRenderer>(mould.Mesh).InkWidth = ink;
  const float lead = root.Scene().Looks().Range(0.0f, LongestLead);
  return root.Add<CharacterView>(CharacterParts{
      .Animator = model.Add<Animator>(Figures::OutOfStep(*mould.Graph, lead)),
      .ShellSpawnPoint = AddAnchor(root, "ShellSpawnPoint", mould.Muzzle),
      .TakeDamageTransform = AddAnchor(root, "TakeDamageTransform", {0, mould.Chest, 0}),
      .DamageTextTransform = AddAnchor(root, "DamageTextTransform",
                                       {0, std::min(mould.Overhead + 0.6f, HighestText / mould.Manner.Size), 0}),
      .HealthBarTransform = AddAnchor(root, "HealthBarTransform", {0, mould.Overhead + 0.25f, 0}),
      .Contour = root.Add<Contour>(),
      .AttackAnimation = mould.Graph->States[mould.Graph->IndexOf(attack)].Clip,
  });
}

/// Hands the events of a fighter's clips to the view that the battle listens to.
class ClipEventRelay final : public Component {
 public:
  ClipEventRelay(SceneObject& object, Animator& animator, CharacterAnimationEventView& view)
      : Component(object),
        _relay(animator.OnClipEvent.Subscribe([&view](std::string_view name) { view.EndAnimation(name); })) {}

 private:
  Subscription _relay;
};

CharacterView& Fighter(SceneObject& root, const Role& role) {
  const Mould& mould = MouldOf(role, EUse::Battle);
  CharacterView& view =
      AddCharacter(root, role, mould, BattleInk * Figures::Manner().Size / mould.Manner.Size, Figures::AttackState);
  // On the root, because a corpse sinks as deep as its root's scale.
  root.SetLocalScale(Vector3(mould.Manner.Size));
  root.Add<Collider>(Vector3(0, mould.Height / 2, 0), Vector3(1.4f, mould.Height, 1));
  root.Add<ClipEventRelay>(view.Animator, root.Add<CharacterAnimationEventView>());

  SceneObject& model = view.Animator.Object();
  model.Add<BlobShadow>(mould.Manner.Gait == Figures::EGait::Crawler ? 0.9f : 0.72f).Bone = Figures::Body;
  if (!mould.Manner.IsRanged()) {
    model.Add<Figures::Lunge>(view, role.IsHero ? Figures::HeroTiming : Figures::EnemyTiming);
  }
  if (role.IsHero && !mould.Manner.IsRanged()) {
    for (const EEffectsType cut : {EEffectsType::SwordSlashRed, EEffectsType::SwordSlashYellow}) {
      view.EffectsParams[cut].HasOffset = true;
      view.EffectsParams[cut].Offset = BladeReach;
    }
  }
  if (mould.Manner.Size >= Figures::BossSize) {
    for (const EEffectsType effect : EnumValues<EEffectsType>()) {
      view.EffectsParams[effect].Scale = Vector3(BossEffectScale / mould.Manner.Size);
    }
  }
  return view;
}

CharacterView& OnShow(SceneObject& root, const Role& role) {
  Mould& mould = MouldOf(role, EUse::Show);
  CharacterView& view = AddCharacter(root, role, mould, ShowInk, ShowCheer);
  // The battle's hero window stops time.
  view.Animator.UsesUnscaledTime = true;
  // Kept with the mould, which lasts the whole game.
  PutOnShow(root, view.Animator.Object(), [&mould]() -> const Silhouette& {
    if (!mould.Outline) mould.Outline = SilhouetteOnShow(*mould.Mesh, *mould.Graph, ShowCheer);
    return *mould.Outline;
  });
  return view;
}

}

Common::Character::CharactersViewsSettings CharacterViews() {
  Common::Character::CharactersViewsSettings settings;
  for (const Role& role : Roles) {
    settings.CharactersViews[role.Type] = {[&role](SceneObject& root) -> CharacterView& { return Fighter(root, role); },
                                           [&role](SceneObject& root) -> CharacterView& { return OnShow(root, role); }};
  }
  return settings;
}

}
