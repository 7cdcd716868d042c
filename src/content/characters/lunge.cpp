#include "content/characters/lunge.h"

#include <cmath>
#include <glm/common.hpp>
#include <limits>

#include "content/characters/character_graphs.h"
#include "platform/scene/animator.h"
#include "platform/scene/collider.h"
#include "platform/scene/scene.h"

namespace Content::Figures {
namespace {

constexpr float NotAttacking = std::numeric_limits<float>::infinity();
constexpr float DashSeconds = 0.24f;
constexpr float LingerSeconds = 0.1f;
/// In the model's own units: the gap that a weapon spans, the height of the hop back, and the speed of a retreat
/// from an attack that was cut short.
constexpr float WeaponReach = 1.05f;
constexpr float HopHeight = 0.35f;
constexpr float RetreatSpeed = 22;

}

Lunge::Lunge(SceneObject& model, Common::Character::CharacterView& fighter, AttackTiming timing)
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
  if (seconds < _lastSeconds) _opponent = FindOpponent();
  _lastSeconds = seconds;
  if (seconds <= _timing.Impact) Aim();
  const float share = ShareOfTheWay(seconds);
  MoveTo(_landingPlace * share + Axis::Up * (4 * HopHeight * share * (1 - share)));
  model.SetLocalRotation(Slerp(NoRotation, LookRotation(_wayToOpponent), share));
}

// The bar, the numbers and whatever is aimed at the fighter go with the model. Lasting effects do not follow anyone,
// so they are set back to the fighter's own place.
void Lunge::MoveTo(Vector3 place) {
  using enum Game::Effects::EEffectsType;
  const Vector3 step = place - Object().LocalPosition();
  if (step == Vector3(0)) return;

  Object().SetLocalPosition(place);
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

// The opponent is the living fighter that faces this one and stands nearest to straight ahead of it.
Common::Character::CharacterView* Lunge::FindOpponent() const {
  const SceneObject& root = _fighter.Object();
  Common::Character::CharacterView* opponent = nullptr;
  float straightest = 0;
  for (auto* other : root.Scene().FindActive<Common::Character::CharacterView>()) {
    const SceneObject& body = other->Object();
    if (!body.Get<Collider>() || other->Animator.GetBool("Die") || glm::dot(body.Forward(), root.Forward()) >= 0)
      continue;
    const float straightness = Normalized(root.InverseTransformPoint(body.Position())).z;
    if (straightness <= straightest) continue;
    straightest = straightness;
    opponent = other;
  }
  return opponent;
}

// At the opponent's model, which may be lunging too: two fighters then meet halfway and do not pass each other.
void Lunge::Aim() {
  if (!_opponent) {
    _wayToOpponent = _landingPlace = Vector3(0);
    return;
  }
  const SceneObject& root = _fighter.Object();
  const SceneObject& body = _opponent->Object();
  _wayToOpponent = root.InverseTransformPoint(_opponent->Animator.Object().Position()) * Vector3(1, 0, 1);
  const float gap = WeaponReach + body.Get<Collider>()->Size.z / 2 * body.WorldScale().z / root.WorldScale().z;
  _landingPlace = Normalized(_wayToOpponent) * std::max(0.0f, glm::length(_wayToOpponent) - gap);
}

float Lunge::ShareOfTheWay(float seconds) const {
  return glm::smoothstep(_timing.Impact - DashSeconds, _timing.Impact, seconds) -
         glm::smoothstep(_timing.Impact + LingerSeconds, _timing.Length, seconds);
}

}
