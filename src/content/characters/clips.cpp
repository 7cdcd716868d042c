/*
 * Makes the poses of the figures and the curves that turn a time into a pose. Stance gives the
 * base pose for a manner, and the key poses, such as a flinch or a raised weapon, are mostly turns
 * and moves laid over it. Loops are computed from sine waves, while clips that play once run
 * through key poses with Keyframes. The curves hold copies of what they need, so they outlive the
 * Manner and can be asked for any time in any order. Clips that follow one another share a pose
 * where they meet.
 */
#include "content/characters/clips.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>
#include <numbers>

namespace Content::Figures {

using enum EKeyEase;

namespace {

/// Seen from above, a figure that fell straight back would look as if it still stood.
constexpr float FallAskew = 34;

/// A sine that repeats every `period` seconds, `lag` periods late.
float Wave(float seconds, float period, float lag = 0) {
  // The lag is a share of the period: with a period of 2 and a lag of 0.15 the peak comes at 0.8
  // seconds instead of 0.5.
  return std::sin(2 * std::numbers::pi_v<float> * (seconds / period - lag));
}

/// Taller by that share and thinner to match, or the reverse.
Vector3 Stretch(float share) { return {1 - share / 2, 1 + share, 1 - share / 2}; }

// Relies on the left bone coming right after its right twin in EBone. Turns about y and z change
// sign for the mirror image: {0, 8, 5} on the right leg is {0, -8, -5} on the left.
Pose TurnBoth(const Pose& pose, EBone right, Vector3 degrees) {
  return pose.Turn(right, degrees).Turn(right + 1, degrees * Vector3(1, -1, -1));
}

// Eyes are flattened to a thin line, but eyes on stalks are drawn back instead.
Pose EyesShut(const Pose& pose) { return pose.Scale(Eyes, {1, 0.06f, 1}).Move(StalkEyes, {0, -0.03f, -0.115f}); }

Pose BipedStance(const Manner& manner) {
  const Pose standing = TurnBoth(Pose().Turn(Head, {-manner.FaceLift, 0, 0}), LegR, {0, 8, 5});
  // For each arm, the turn of the shoulder and then the turn in which the hand is held. Both sides
  // are given as if for the right arm, because WithArm mirrors the left.
  const auto arms = [&](Vector3 right, Vector3 rightHeld, Vector3 left, Vector3 leftHeld) {
    return Holding(Holding(standing, ArmR, right, rightHeld), ArmL, left, leftHeld);
  };
  const Vector3 ready(-42, 0, 24), hanging(-10, 0, 20), clawing(-24, 0, 18);
  switch (manner.Attack) {
    case EAttack::Slash: return arms(ready, {4, 0, -13}, {-48, 0, 16}, {-10, 16, 0});
    case EAttack::Cleave: return arms(ready, {-4, 18, -16}, hanging, hanging);
    case EAttack::Stab: return arms(ready, {8, 0, -20}, ready, {8, 0, -20}).Turn(Body, {4, 0, 0});
    case EAttack::Bow: return arms({-40, 0, 44}, {6, 62, -8}, hanging, hanging);
    case EAttack::Staff: return arms({-44, 0, 32}, {-2, 0, -10}, {-34, 0, 26}, {});
    default: return arms(clawing, {-38, 0, 14}, clawing, {-38, 0, 14}).Turn(Body, {6, 0, 0}).Turn(Head, {-10, 0, 0});
  }
}

Pose FallenBiped() {
  const Pose sprawled = WithArm(WithArm(Pose(), ArmR, {0, 0, 55}, {0, 0, -66}), ArmL, {0, 0, 40}, {0, 0, -55});
  return EyesShut(TurnBoth(sprawled, LegR, {0, 20, 14}))
      .Turn(Root, {-86, FallAskew, 0})
      .Move(Root, Euler({0, FallAskew, 0}) * Vector3(0, 0.24f, 1.05f))
      .Turn(Head, {6, 24, 0})
      .Turn(Jaw, {15, 0, 0})
      .Turn(Tail, {-15, 0, 0})
      .Scale(Tail, {1, 1, 0.4f});
}

Pose Fallen(const Manner& manner, const Skeleton& bones) {
  const Pose limp = EyesShut(Pose()).Turn(Jaw, {18, 0, 0});
  // A flyer's body hangs at a height that differs between models. Subtracting it brings the body
  // down to 0.34 for each of them: from 1.2, the move is -0.86.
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
          .Turn(Body, {-74, FallAskew, 0})
          .Scale(Body, {1, 1, 0.85f})
          .Turn(Tail, {60, 0, 0});
    case EGait::Hopper:
      // What has a lid tips over with it hanging open; what has none melts.
      if (bones[Head].Pivot.y == 0) return limp.Scale(Body, {1.25f, 0.36f, 1.25f});
      return limp.Turn(Root, {0, 20, 90}).Move(Root, {0.55f, 0.58f, 0}).Turn(Head, {-24, 0, 0});
    case EGait::Stalk:
      return limp.Scale(Body, Stretch(-0.15f))
          .Scale(Root, {1, 0.7f, 1})
          .Turn(Body, {10, 0, 52})
          .Turn(Neck, {14, 0, 44})
          .Turn(Head, {14, 0, 10})
          .Turn(Tail, {-10, 0, -52});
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

/// The weapon held aloft, with the whole body leaning under it.
Pose Brandishing(const Manner& manner) {
  // This pose ends the cast, starts its release and is the high point of standing up and of the
  // cheer, so a change here shows in all four.
  const Pose leaning = Stance(manner)
                           .Turn(Body, {-4, -14, 15})
                           .Turn(Head, {-6, 22, -3})
                           .Turn(LegR, {-10, 0, 12})
                           .Turn(LegL, {14, 0, -6})
                           .Turn(Tail, {26, 0, -22})
                           .Move(ArmR, {0.04f, 0.08f, 0});
  const Pose guarded = Holding(leaning, ArmL, {-58, -8, 14}, {0, 10, 12});
  switch (manner.Attack) {
    case EAttack::Bow:
      // With a bow the left arm is raised too and the string is drawn, so the guarding left arm is
      // not used.
      return BowDrawn(Holding(Holding(leaning, ArmL, {-115, -60, 0}, {}), ArmR, {-135, 62, 0}, {-38, 70, 0}));
    case EAttack::Stab:
      return Holding(Holding(leaning, ArmL, {30, 0, 28}, {-60, 0, -50}), ArmR, {-148, 70, 0}, {4, 14, -18});
    default: return Holding(guarded, ArmR, {-142, 70, 0}, {6, 14, -24});
  }
}

/// Coiled over the weapon, as if to gather its strength.
Pose Gathering(const Manner& manner) {
  const Pose coiled = Stance(manner)
                          .Scale(Root, Stretch(-0.12f))
                          .Turn(Body, {14, 26, -6})
                          .Turn(Head, {4, -16, 0})
                          .Turn(LegR, {16, 0, 8})
                          .Turn(LegL, {-14, 0, -8});
  return Holding(coiled, ArmR, {-16, 0, 36}, {22, 0, -42});
}

Pose Crouching(const Manner& manner) {
  return Stance(manner).Scale(Root, Stretch(-0.14f)).Turn(Body, {16, 0, 0}).Turn(Head, {10, 0, 0});
}

}

Pose Stance(const Manner& manner) {
  if (manner.Gait == EGait::Biped) return BipedStance(manner);
  // A hopper stays as it was built, without the lift of the face, since its head may be a lid.
  return manner.Gait == EGait::Hopper ? Pose() : Pose().Turn(Head, {-manner.FaceLift, 0, 0});
}

Pose WithArm(const Pose& pose, EBone arm, Vector3 shoulder, Vector3 wrist) {
  const Vector3 side = arm == ArmR ? Vector3(1) : Vector3(1, -1, -1);
  // The arm and hand are set with TurnTo, so that a new hold can be laid over a stance that has
  // already placed them.
  return pose.TurnTo(arm, shoulder * side).TurnTo(arm == ArmR ? HandR : HandL, wrist * side);
}

Pose Holding(const Pose& pose, EBone arm, Vector3 shoulder, Vector3 held) {
  // Two sets of angles give the same turn; the smaller one blends without a twirl.
  const auto nearest = [](Vector3 degrees) { return degrees - 360.0f * glm::round(degrees / 360.0f); };
  // Takes the shoulder's turn out of the wanted one, so the hand keeps its direction wherever the
  // arm points: with the shoulder at {-40, 0, 0} and a hold of zero, the wrist turns by {40, 0,
  // 0}. The conjugate serves as the inverse because the quaternion has unit length.
  const Vector3 wrist = nearest(EulerAngles(glm::conjugate(Euler(shoulder)) * Euler(held)));
  // For a wrist of {80, 170, 170} the twin is {100, 350, 350}, which nearest makes {100, -10,
  // -10}. Its length is about 101 against 253, so the twin is used.
  const Vector3 twin = nearest(wrist * Vector3(-1, 1, 1) + 180.0f);
  return WithArm(pose, arm, shoulder, glm::length(twin) < glm::length(wrist) ? twin : wrist);
}

Pose BowDrawn(const Pose& pose) {
  constexpr float Bend = 30;
  // A half of the string bent by 30 degrees reaches only cos 30 of its height. Stretching it by
  // about 1.15 makes up for that, and the two halves still meet.
  const Vector3 taut(1, 1 / std::cos(glm::radians(Bend)), 1);
  return pose.Turn(StringTop, {Bend, 0, 0})
      .Turn(StringFoot, {-Bend, 0, 0})
      .Scale(StringTop, taut)
      .Scale(StringFoot, taut)
      .Scale(Nocked, Vector3(1 / StowedScale));
}

PoseCurve Alive(const Manner& manner, PoseCurve curve) {
  return [flies = manner.Gait == EGait::Flyer, curve = std::move(curve)](float t) {
    const Pose pose = curve(t);
    // Flyers beat their wings on top of any curve passed through here, with the twist a quarter of
    // a beat behind the stroke. A loop joins without a jump only if its length is a whole number
    // of beats.
    return flies ? TurnBoth(pose, WingR, {0, 14 * Wave(t, WalkLength, 0.25f), 24 * Wave(t, WalkLength)}) : pose;
  };
}

PoseCurve IdleCurve(const Manner& manner) {
  return Alive(manner, [gait = manner.Gait, stance = Stance(manner)](float t) {
    constexpr float BlinkTime = 3.1f, BlinkLength = 0.14f;
    // The arms, head and jaw use the late wave and follow the trunk by 0.3 seconds. The waves here
    // have periods of 1, 2 and 4 seconds, so the loop closes smoothly at multiples of 4.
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
        // The absolute value gives two hops in each stride, highest when the legs are farthest
        // apart. Each arm swings against the leg on its own side.
        return pose.Move(Root, {0, 0.11f * std::abs(stride), 0})
            .Turn(Body, {9, 7 * stride, 0})
            .Turn(Head, {-7, -6 * stride, 0})
            .Turn(LegR, {-42 * stride, 0, -4})
            .Turn(LegL, {42 * stride, 0, 4})
            .Turn(ArmR, {20 * stride, 0, 0})
            .Turn(ArmL, {-20 * stride, 0, 0})
            .Turn(Tail, {18 + 7 * Wave(t, WalkLength / 2), 0, 0});
      case EGait::Crawler: {
        // The raise runs a quarter of a step ahead, so it is positive just while the right legs
        // move forward. They are lifted then and stay down while they push back; the left legs do
        // the opposite.
        const float step = Wave(t, WalkLength / 2), raise = Wave(t, WalkLength / 2, -0.25f);
        return pose.Move(LegR, {0, 0.1f * std::max(raise, 0.0f), 0.14f * step})
            .Move(LegL, {0, 0.1f * std::max(-raise, 0.0f), -0.14f * step})
            .Move(Body, {0, 0.03f * raise, 0})
            .Turn(Body, {0, 3 * stride, 3 * lift});
      }
      case EGait::Flyer: return pose.Move(Body, {0, -0.06f * stride, 0}).Turn(Body, {14, 0, 0}).Turn(Head, {-10, 0, 0});
      case EGait::Hopper:
        // Adding 0.3 keeps it in the air for about 60 percent of the stride, up to 0.55 high. The
        // body is flattest, at 0.84 of its height, while it is on the ground.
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
  // Thrown up by the blow, the figure lands at 0.52 seconds, bounces by 0.14 and lies still from
  // 0.76 on. It speeds up on the way down and slows on the way up.
  return Keyframes({{0, Stance(manner)},
                    {0.18f, Flinching(manner).Move(Root, {0, 0.25f, 0}).Scale(Body, Stretch(0.2f)), Decelerate},
                    {0.52f, fallen, Accelerate},
                    {0.64f, fallen.Move(Root, {0, 0.14f, 0}), Decelerate},
                    {0.76f, fallen, Accelerate}});
}

PoseCurve CastCurve(const Manner& manner) {
  return Keyframes({{0, Stance(manner)}, {0.2f, Gathering(manner)}, {CastLength, Brandishing(manner), Decelerate}});
}

PoseCurve CastEndCurve(const Manner& manner) {
  const Pose raised = Brandishing(manner);
  // Starts from the pose in which CastCurve ends, so that the release follows without a jerk.
  return Keyframes(
      {{0, raised}, {0.16f, raised.Move(Root, {0, 0.2f, 0}), Decelerate}, {CastEndLength, Stance(manner)}});
}

PoseCurve StandUpCurve(const Manner& manner) {
  const Pose sitting = Stance(manner).Move(Root, {0, -0.42f, 0.3f}).Turn(LegR, {-85, 0, 0}).Turn(LegL, {-85, 0, 0});
  // The first key is the biped's fall whatever the gait, so this clip suits only figures on two
  // legs.
  return Keyframes({{0, FallenBiped()},
                    {0.35f, sitting},
                    {0.6f, Brandishing(manner).Move(Root, {0, 0.4f, 0}), Decelerate},
                    {0.8f, Crouching(manner), Accelerate},
                    {StandUpLength, Stance(manner)}});
}

PoseCurve CheerCurve(const Manner& manner) {
  const Vector3 round(0, 360, 0);
  const Pose raised = Brandishing(manner);
  // The turn reaches 180 degrees in the air and 360 on landing. All later keys keep the full 360,
  // which looks like none, because a key at 0 would spin the figure back.
  return Keyframes({{0, Stance(manner)},
                    {0.18f, Crouching(manner)},
                    {0.44f, raised.Move(Root, {0, 0.22f, 0}).Turn(Root, round / 2.0f), Decelerate},
                    {0.68f, raised.Turn(Root, round).Scale(Root, Stretch(-0.1f)), Accelerate},
                    {0.95f, raised.Turn(Root, round)},
                    {CheerLength, Stance(manner).Turn(Root, round)}});
}

PoseCurve LookAroundCurve(const Manner& manner) {
  const Pose stance = Stance(manner);
  const auto looking = [&](float side) {
    return stance.Turn(Body, {0, 10 * side, 0}).Turn(Head, {0, 26 * side, 4 * side});
  };
  // Each look has two equal keys, which hold the gaze from 0.4 to 1 second on one side and from
  // 1.5 to 2.1 on the other.
  return Keyframes({{0, stance},
                    {0.4f, looking(1)},
                    {1, looking(1)},
                    {1.5f, looking(-1)},
                    {2.1f, looking(-1)},
                    {LookAroundLength, stance}});
}

}
