#include "content/characters/clips.h"

#include <cmath>
#include <glm/common.hpp>
#include <numbers>

namespace Content::Figures {
namespace {

using enum EKeyEase;

/// A sine that repeats every `period` seconds, `lag` periods late.
float Wave(float seconds, float period, float lag = 0) {
  return std::sin(2 * std::numbers::pi_v<float> * (seconds / period - lag));
}

/// Taller by that share and thinner to match, or the reverse.
Vector3 Stretch(float share) { return {1 - share / 2, 1 + share, 1 - share / 2}; }

Pose TurnBoth(const Pose& pose, EBone right, Vector3 degrees) {
  return pose.Turn(right, degrees).Turn(right + 1, degrees * Vector3(1, -1, -1));
}

Pose EyesShut(const Pose& pose) { return pose.Scale(Eyes, {1, 0.06f, 1}); }

/// Sets an arm, and turns the hand so that what it holds stands at the given angles to the body.
Pose Holding(const Pose& pose, EBone arm, Vector3 shoulder, Vector3 held) {
  const Vector3 wrist = EulerAngles(glm::conjugate(Euler(shoulder)) * Euler(held));
  return WithArm(pose, arm, shoulder, wrist - 360.0f * glm::round(wrist / 360.0f));
}

Pose BipedStance(EAttack attack) {
  const Pose standing = TurnBoth(Pose().Turn(Head, {-11, 0, 0}), LegR, {0, 8, 5});
  const auto arms = [&](Vector3 right, Vector3 rightHeld, Vector3 left, Vector3 leftHeld) {
    return Holding(Holding(standing, ArmR, right, rightHeld), ArmL, left, leftHeld);
  };
  const Vector3 ready(-42, 0, 24), hanging(-10, 0, 20), clawing(-24, 0, 18);
  switch (attack) {
    case EAttack::Slash: return arms(ready, {4, 0, -13}, {-48, 0, 16}, {-10, 16, 0});
    case EAttack::Cleave: return arms(ready, {-4, 18, -16}, hanging, hanging);
    case EAttack::Stab: return arms(ready, {8, 0, -20}, ready, {8, 0, -20}).Turn(Body, {4, 0, 0});
    case EAttack::Bow: return arms(hanging, hanging, {-44, 0, 46}, {8, 72, -8});
    case EAttack::Staff: return arms({-44, 0, 32}, {-2, 0, -10}, {-34, 0, 26}, {});
    default: return arms(clawing, {-38, 0, 14}, clawing, {-38, 0, 14}).Turn(Body, {6, 0, 0}).Turn(Head, {-10, 0, 0});
  }
}

Pose FallenBiped() {
  const Pose sprawled = WithArm(WithArm(Pose(), ArmR, {0, 0, 55}, {0, 0, -66}), ArmL, {0, 0, 40}, {0, 0, -55});
  return EyesShut(TurnBoth(sprawled, LegR, {0, 20, 14}))
      .Turn(Root, {-86, 0, 0})
      .Move(Root, {0, 0.24f, 0.9f})
      .Turn(Head, {6, 24, 0})
      .Turn(Jaw, {15, 0, 0})
      .Turn(Tail, {-15, 0, 0})
      .Scale(Tail, {1, 1, 0.4f});
}

Pose Fallen(const Manner& manner, const Skeleton& bones) {
  const Pose limp = EyesShut(Pose()).Turn(Jaw, {18, 0, 0});
  const float bodyHeight = bones[Body].Pivot.y;
  switch (manner.Gait) {
    case EGait::Biped: return FallenBiped();
    case EGait::Crawler:
      return limp.Turn(Root, {0, 0, 170})
          .Move(Root, {0.1f, 0.92f, 0})
          .Scale(LegR, {0.85f, 1, 0.85f})
          .Scale(LegL, {0.85f, 1, 0.85f})
          .Turn(Head, {20, 0, 0})
          .Turn(ArmR, {70, 0, 0})
          .Turn(ArmL, {70, 0, 0});
    case EGait::Flyer:
      return TurnBoth(limp, WingR, {16, -8, -20})
          .Move(Body, {0, 0.34f - bodyHeight, 0})
          .Turn(Body, {-74, 15, 0})
          .Scale(Body, {1, 1, 0.85f})
          .Turn(Tail, {60, 0, 0});
    case EGait::Hopper: return limp.Scale(Body, {1.15f, 0.5f, 1.15f}).Turn(Head, {14, 0, 7});
    case EGait::Stalk:
      return limp.Scale(Body, Stretch(-0.15f))
          .Scale(Root, {1, 0.7f, 1})
          .Turn(Body, {-62, 0, 18})
          .Turn(Neck, {-28, 0, -34})
          .Turn(Head, {10, 50, 0})
          .Turn(Tail, {62, 0, 0});
  }
  return limp;
}

Pose Flinching(const Manner& manner) {
  return EyesShut(TurnBoth(Stance(manner), ArmR, {-15, 0, 16}))
      .Move(Root, {0, 0, -0.22f})
      .Turn(Body, {-14, 0, 0})
      .Scale(Body, Stretch(-0.1f))
      .Turn(Head, {-12, 0, 0})
      .Turn(Jaw, {20, 0, 0});
}

Pose ArmsRaised(const Manner& manner) {
  const Pose stance = Stance(manner).Turn(Body, {-8, 0, 0}).Turn(Head, {-10, 0, 0}).Turn(Tail, {25, 0, 0});
  return Holding(Holding(stance, ArmR, {-60, 0, 110}, {6, 0, -14}), ArmL, {-60, 0, 110}, {6, 30, -14});
}

Pose Crouching(const Manner& manner) {
  return Stance(manner).Scale(Root, Stretch(-0.14f)).Turn(Body, {16, 0, 0}).Turn(Head, {10, 0, 0});
}

}

Pose Stance(const Manner& manner) {
  if (manner.Gait == EGait::Biped) return BipedStance(manner.Attack);
  // The battle is seen from above, so faces are lifted toward it.
  return manner.Gait == EGait::Hopper ? Pose() : Pose().Turn(Head, {-12, 0, 0});
}

Pose WithArm(const Pose& pose, EBone arm, Vector3 shoulder, Vector3 wrist) {
  const Vector3 side = arm == ArmR ? Vector3(1) : Vector3(1, -1, -1);
  return pose.TurnTo(arm, shoulder * side).TurnTo(arm == ArmR ? HandR : HandL, wrist * side);
}

PoseCurve Alive(const Manner& manner, PoseCurve curve) {
  return [flies = manner.Gait == EGait::Flyer, curve = std::move(curve)](float t) {
    const Pose pose = curve(t);
    return flies ? TurnBoth(pose, WingR, {0, 14 * Wave(t, WalkLength, 0.25f), 24 * Wave(t, WalkLength)}) : pose;
  };
}

PoseCurve IdleCurve(const Manner& manner) {
  return Alive(manner, [gait = manner.Gait, stance = Stance(manner)](float t) {
    constexpr float BlinkTime = 3.1f, BlinkLength = 0.14f;
    const float breath = Wave(t, 2), late = Wave(t, 2, 0.15f);
    Pose pose = TurnBoth(stance, ArmR, {2 * late, 0, 3 * late})
                    .Turn(Head, {2 * late, 0, 0})
                    .Turn(Jaw, {4 + 5 * late, 0, 0})
                    .Turn(Tail, {3 * late, 7 * Wave(t, 4), 0});
    if (t > BlinkTime && t < BlinkTime + BlinkLength) pose = EyesShut(pose);
    switch (gait) {
      case EGait::Biped: return pose.Move(Body, {0, 0.015f * breath, 0}).Scale(Body, Stretch(0.015f * breath));
      case EGait::Crawler: return pose.Move(Body, {0, 0.035f * Wave(t, 1), 0});
      case EGait::Flyer: return pose.Move(Body, {0, 0.07f * Wave(t, 1), 0}).Turn(Body, {0, 0, 3 * breath});
      case EGait::Hopper: return pose.Scale(Body, Stretch(0.06f * Wave(t, 1))).Turn(Head, {6 * Wave(t, 1), 0, 0});
      case EGait::Stalk:
        return pose.Turn(Body, {0, 0, 5 * breath})
            .Turn(Neck, {3 * Wave(t, 1), 0, -10 * late})
            .Turn(Head, {0, 0, 6 * late});
    }
    return pose;
  });
}

PoseCurve WalkCurve(const Manner& manner) {
  return Alive(manner, [gait = manner.Gait, stance = Stance(manner)](float t) {
    const float stride = Wave(t, WalkLength), lift = Wave(t, WalkLength, 0.25f);
    const Pose pose = stance.Turn(Tail, {0, 10 * lift, 0});
    switch (gait) {
      case EGait::Biped:
        return pose.Move(Root, {0, 0.11f * std::abs(stride), 0})
            .Turn(Body, {9, 7 * stride, 0})
            .Turn(Head, {-7, -6 * stride, 0})
            .Turn(LegR, {-42 * stride, 0, -4})
            .Turn(LegL, {42 * stride, 0, 4})
            .Turn(ArmR, {20 * stride, 0, 0})
            .Turn(ArmL, {-20 * stride, 0, 0})
            .Turn(Tail, {18 + 7 * Wave(t, WalkLength / 2), 0, 0});
      case EGait::Crawler: {
        const float step = Wave(t, WalkLength / 2), raise = Wave(t, WalkLength / 2, -0.25f);
        return pose.Move(LegR, {0, 0.1f * std::max(raise, 0.0f), 0.14f * step})
            .Move(LegL, {0, 0.1f * std::max(-raise, 0.0f), -0.14f * step})
            .Move(Body, {0, 0.03f * raise, 0})
            .Turn(Body, {0, 3 * stride, 3 * lift});
      }
      case EGait::Flyer: return pose.Move(Body, {0, -0.06f * stride, 0}).Turn(Body, {14, 0, 0}).Turn(Head, {-10, 0, 0});
      case EGait::Hopper:
        return pose.Move(Root, {0, 0.42f * std::max(stride + 0.3f, 0.0f), 0})
            .Scale(Body, Stretch(0.16f * stride))
            .Turn(Head, {14 * lift, 0, 0});
      case EGait::Stalk:
        return pose.Move(Root, {0, 0.08f * std::abs(stride), 0})
            .Turn(Body, {8 + 10 * stride, 0, 0})
            .Turn(Neck, {14 * lift, 0, 0})
            .Turn(Head, {-8 - 12 * lift, 0, 0});
    }
    return pose;
  });
}

PoseCurve FlinchCurve(const Manner& manner) {
  const Pose stance = Stance(manner);
  return Alive(manner, Keyframes({{0, stance}, {0.08f, Flinching(manner), Decelerate}, {FlinchLength, stance}}));
}

PoseCurve DeathCurve(const Manner& manner, const Skeleton& bones) {
  const Pose fallen = Fallen(manner, bones);
  return Keyframes({{0, Stance(manner)},
                    {0.18f, Flinching(manner).Move(Root, {0, 0.25f, 0}).Scale(Body, Stretch(0.2f)), Decelerate},
                    {0.52f, fallen, Accelerate},
                    {0.64f, fallen.Move(Root, {0, 0.14f, 0}), Decelerate},
                    {0.76f, fallen, Accelerate}});
}

PoseCurve CastCurve(const Manner& manner) {
  return Keyframes({{0, Stance(manner)}, {0.18f, Crouching(manner)}, {CastLength, ArmsRaised(manner), Decelerate}});
}

PoseCurve CastEndCurve(const Manner& manner) {
  const Pose raised = ArmsRaised(manner);
  return Keyframes(
      {{0, raised}, {0.12f, raised.Move(Root, {0, 0.16f, 0}), Decelerate}, {CastEndLength, Stance(manner)}});
}

PoseCurve StandUpCurve(const Manner& manner) {
  const Pose sitting = Stance(manner).Move(Root, {0, -0.42f, 0.3f}).Turn(LegR, {-85, 0, 0}).Turn(LegL, {-85, 0, 0});
  return Keyframes({{0, FallenBiped()},
                    {0.35f, sitting},
                    {0.6f, ArmsRaised(manner).Move(Root, {0, 0.4f, 0}), Decelerate},
                    {0.8f, Crouching(manner), Accelerate},
                    {StandUpLength, Stance(manner)}});
}

PoseCurve CheerCurve(const Manner& manner) {
  const Vector3 round(0, 360, 0);
  const Pose raised = ArmsRaised(manner);
  return Keyframes({{0, Stance(manner)},
                    {0.18f, Crouching(manner)},
                    {0.44f, raised.Move(Root, {0, 0.45f, 0}).Turn(Root, round / 2.0f), Decelerate},
                    {0.68f, raised.Turn(Root, round).Scale(Root, Stretch(-0.1f)), Accelerate},
                    {0.95f, raised.Turn(Root, round)},
                    {CheerLength, Stance(manner).Turn(Root, round)}});
}

PoseCurve LookAroundCurve(const Manner& manner) {
  const Pose stance = Stance(manner);
  const auto looking = [&](float side) {
    return stance.Turn(Body, {0, 10 * side, 0}).Turn(Head, {0, 26 * side, 4 * side});
  };
  return Keyframes({{0, stance},
                    {0.4f, looking(1)},
                    {1, looking(1)},
                    {1.5f, looking(-1)},
                    {2.1f, looking(-1)},
                    {LookAroundLength, stance}});
}

}
