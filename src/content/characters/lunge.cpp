#include "content/characters/lunge.h"

#include <cmath>
#include <glm/common.hpp>
#include <limits>

#include "content/characters/character_graphs.h"
#include "platform/scene/animator.h"
#include "platform/scene/collider.h"
#include "platform/scene/contour.h"
#include "platform/scene/scene.h"

namespace Content::Figures {

using Common::Character::CharacterView;

namespace {

constexpr float NotAttacking = std::numeric_limits<float>::infinity();
constexpr float DashSeconds = 0.24f;
constexpr float LingerSeconds = 0.1f;
/// In the model's own units: the gap that a weapon spans, the height of the hop back, and the speed of a retreat
/// from an attack that was cut short.
constexpr float WeaponReach = 1.05f;
constexpr float HopHeight = 0.35f;
constexpr float RetreatSpeed = 22;
/// World units a second by which a fighter that is under way can change its mind about where to land.
constexpr float SwerveSpeed = 14;

Vector3 OnTheGround(Vector3 point) { return {point.x, 0, point.z}; }

/// Enemies stand side by side and face down the road.
bool StandsInARow(const CharacterView& fighter) { return fighter.Object().Forward().z < 0; }

Vector3 BulkOf(const CharacterView& fighter) {
  return fighter.Object().Get<Collider>()->Size * fighter.Object().WorldScale();
}

}

Lunge::Lunge(SceneObject& model, CharacterView& fighter, AttackTiming timing)
    : Component(model), _fighter(fighter), _timing(timing), _lastSeconds(NotAttacking) {
  UpdateEveryFrame(EFramePhase::Animation);
}

void Lunge::Update() {
  SceneObject& model = Object();
  if (_fighter.Animator.State().Name.find(AttackState) == std::string::npos) {
    _lastSeconds = NotAttacking;
    MoveTo(MoveTowards(model.LocalPosition(), {}, RetreatSpeed * model.Scene().Time().DeltaTime()));
    model.SetLocalRotation(NoRotation);
    return;
  }
  const float seconds = _fighter.Animator.StateTime();
  if (seconds < _lastSeconds) {
    LookAround();
    SettleWhoStrikesFirst();
  }
  _lastSeconds = seconds;
  const float share = ShareOfTheWay(seconds);
  if (seconds <= _timing.Impact) Aim(share > 0);

  const SceneObject& root = _fighter.Object();
  const auto inOwnSpace = [&root](Vector3 step) { return root.InverseTransformPoint(root.Position() + step); };
  MoveTo(inOwnSpace(AlongTheWay(_way, share, StandsInARow(_fighter))) +
         Axis::Up * (4 * HopHeight * share * (1 - share)));
  model.SetLocalRotation(Slerp(NoRotation, LookRotation(inOwnSpace(-_standOff)), share));
}

// The bar, the numbers, the box that takes taps and whatever is aimed at the fighter go with the model. Lasting effects
// do not follow anyone, so they are set back to the fighter's own place.
void Lunge::MoveTo(Vector3 place) {
  using enum Game::Effects::EEffectsType;
  const Vector3 step = place - Object().LocalPosition();
  if (step == Vector3(0)) return;

  Object().SetLocalPosition(place);
  _fighter.Object().Get<Collider>()->Center += step;
  for (SceneObject* anchor :
       {&_fighter.TakeDamageTransform, &_fighter.DamageTextTransform, &_fighter.HealthBarTransform}) {
    anchor->SetLocalPosition(anchor->LocalPosition() + step);
  }
  for (const auto lasting : {Burning, Bleeding, CloudExplosionGreenSkull, ShieldBlue, MagicEnchantYellow,
                             ItemSparklePink, MagicAuraBlue, MagicAuraGreen, MagicAuraYellow}) {
    _fighter.EffectsParams[lasting].HasOffset = true;
    _fighter.EffectsParams[lasting].Offset = -place;
  }
}

// Of the living fighters that face this one, the opponent is the outlined target, to which the hero may not have turned
// yet, or else the one that stands nearest to straight ahead.
void Lunge::LookAround() {
  const SceneObject& root = _fighter.Object();
  _others.clear();
  _opponent = {};
  float straightest = 0;
  for (CharacterView* other : root.Scene().FindActive<CharacterView>()) {
    const SceneObject& body = other->Object();
    if (other == &_fighter || !body.Get<Collider>() || other->Animator.GetBool("Die")) continue;
    _others.emplace_back(other);
    const float straightness = other->Contour.OutlineWidth() > 0
                                   ? std::numeric_limits<float>::max()
                                   : Normalized(root.InverseTransformPoint(body.Position())).z;
    if (glm::dot(body.Forward(), root.Forward()) >= 0 || straightness <= straightest) continue;
    straightest = straightness;
    _opponent = other;
  }
}

// If each followed the other's model they would chase each other off the screen, so the first to strike makes for the
// other's own place.
void Lunge::SettleWhoStrikesFirst() {
  _strikesFirst = false;
  Lunge* rival = _opponent ? _opponent->Animator.Object().Get<Lunge>() : nullptr;
  if (!rival || !rival->IsAttacking() || rival->_opponent.Get() != &_fighter) return;
  _strikesFirst = _timing.Impact < rival->_timing.Impact - rival->_lastSeconds;
  rival->_strikesFirst = !_strikesFirst;
}

void Lunge::Aim(bool isUnderWay) {
  if (!_opponent) {
    _standOff = _way = Vector3(0);
    return;
  }
  const SceneObject& root = _fighter.Object();
  const Vector3 opponent = OnTheGround((_strikesFirst ? _opponent->Object() : _opponent->Animator.Object()).Position());
  const Approach approach{.Bulk = BulkOf(_fighter),
                          .From = root.Position(),
                          .Opponent = opponent,
                          .Reach = WeaponReach * root.WorldScale().z + BulkOf(*_opponent).z / 2,
                          .LeavesARow = StandsInARow(_fighter),
                          .ChosenBefore = isUnderWay ? std::optional(opponent + _standOff) : std::nullopt};
  Crowd crowd = Bystanders();
  crowd.Add(opponent, BulkOf(*_opponent));
  const Vector3 standOff = crowd.ClearestLanding(approach) - opponent;
  _standOff = isUnderWay ? MoveTowards(_standOff, standOff, SwerveSpeed * root.Scene().Time().DeltaTime()) : standOff;
  _way = opponent + _standOff - root.Position();
}

// A bystander claims its own place, to which it returns, and the place to which it is lunging.
Crowd Lunge::Bystanders() const {
  Crowd crowd;
  for (const auto& other : _others) {
    if (!other || other.Get() == _opponent.Get()) continue;
    const Vector3 home = other->Object().Position();
    crowd.Add(home, BulkOf(*other));
    const Lunge* lunge = other->Animator.Object().Get<Lunge>();
    if (lunge && lunge->IsAttacking()) crowd.Add(home + lunge->_way, BulkOf(*other));
  }
  return crowd;
}

bool Lunge::IsAttacking() const { return _lastSeconds != NotAttacking; }

float Lunge::ShareOfTheWay(float seconds) const {
  return glm::smoothstep(_timing.Impact - DashSeconds, _timing.Impact, seconds) -
         glm::smoothstep(_timing.Impact + LingerSeconds, _timing.Length, seconds);
}

}
