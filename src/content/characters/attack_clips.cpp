/*
 * Turns a figure's manner and the step of its combo into the animation curve of one attack. BlowOf
 * picks the blow, which is made of two or three key poses derived from the figure's stance, and
 * AttackCurve sets those poses on a timeline around the moment of impact. Coiled and Extended give
 * most blows their body language, and the arms are posed on top. Leaping, Spinning and TwoHanded
 * take a finished blow and return a changed one, so they can be nested.
 */
#include "content/characters/clips.h"

namespace Content::Figures {
namespace {

// The default swing, and also the upper limit for others: AttackCurve reaches the wind-up this
// long before the impact, so a longer swing would put its keys out of order.
constexpr float LongestSwing = 0.11f;

/// An attack is a wind-up, the pose in which it lands, and the one to which its weight carries it on.
struct Blow {
  Pose WindUp;
  Pose Strike;
  // A blow given only two poses stays in its strike until the return to the stance.
  Pose FollowThrough = Strike;
  /// Seconds from the wind-up to the strike.
  float Swing = LongestSwing;
};

// Leans back, away from the target. The head turns against the body by 0.7 of the twist: a twist
// of 30 turns it by -21.
Pose Coiled(const Pose& stance, float twist) {
  return stance.Turn(Body, {-10, twist, 0}).Turn(Head, {6, -twist * 0.7f, 0}).Move(Root, {0, 0, -0.1f});
}

// The counterpart of Coiled: the body leans in and the legs part. The root goes from -0.1 to 0.15,
// so a blow carries the figure 0.25 forward.
Pose Extended(const Pose& stance, float twist) {
  return stance.Turn(Body, {18, twist, 0})
      .Turn(Head, {-14, -twist * 0.7f, 0})
      .Turn(LegR, {-14, 0, 0})
      .Turn(LegL, {34, 0, 0})
      .Turn(Tail, {12, 0, 0})
      .Turn(Jaw, {20, 0, 0})
      .Move(Root, {0, -0.05f, 0.15f});
}

// A wind-up holds the weapon up or out to the side: pointing backward, a hero's would be seen end-on.

Blow Chop(const Pose& stance) {
  const Pose down = Extended(stance, -24);
  return {Holding(Coiled(stance, 6).Turn(Body, {0, 0, 10}), ArmR, {-146, 66, 0}, {12, 0, -30}),
          Holding(down, ArmR, {-92, 34, 0}, {52, 26, 0}),
          Holding(down.Turn(Body, {8, 0, -8}), ArmR, {-58, 40, 0}, {78, 40, 0})};
}

// The body keeps turning one way, from 34 through -20 to -66, so the cut passes through the target
// and does not stop there.
Blow Sweep(const Pose& stance) {
  return {WithArm(Coiled(stance, 34), ArmR, {-88, 62, 0}, {158, 0, 0}),
          WithArm(Extended(stance, -20), ArmR, {-100, 36, 0}, {172, 0, 0}),
          WithArm(Extended(stance, -66), ArmR, {-96, -22, 0}, {172, 0, 0})};
}

Blow Thrust(const Pose& stance, EBone arm) {
  // Mirrors the twist of the body for the left arm. The arm's own angles are passed on unchanged
  // for either side.
  const float side = arm == ArmR ? 1 : -1;
  return {WithArm(Coiled(stance, 36 * side), arm, {35, 0, 24}, {55, 0, 0}),
          WithArm(Extended(stance, -36 * side), arm, {-104, 30, 0}, {176, 0, 0})};
}

/// The same blow, brought down from a leap.
Blow Leaping(const Blow& blow) {
  return {blow.WindUp.Move(Root, {0, 0.55f, 0}).Turn(LegR, {-30, 0, 0}).Turn(LegL, {40, 0, 0}),
          blow.Strike.Scale(Root, {1.06f, 0.9f, 1.06f}), blow.FollowThrough};
}

/// The same blow, at the end of a whole turn.
Blow Spinning(const Blow& blow) {
  // A pose turned by -360 looks like the unturned one, but the way to it from the wind-up is a
  // full circle. The follow-through needs the same turn, or the figure would spin back after the
  // strike. AttackCurve removes it later.
  const Vector3 round(0, -360, 0);
  return {blow.WindUp, blow.Strike.Turn(Root, round), blow.FollowThrough.Turn(Root, round)};
}

/// The left hand joins the right on the grip.
Blow TwoHanded(const Blow& blow) {
  return {WithArm(blow.WindUp, ArmL, {-110, -40, 0}, {}), WithArm(blow.Strike, ArmL, {-70, -45, 0}, {}),
          WithArm(blow.FollowThrough, ArmL, {-55, -45, 0}, {})};
}

// A twist of 0 keeps the body square, since both arms do the same.
Blow BothArms(const Pose& stance, Vector3 raised, Vector3 raisedWrist, Vector3 landed, Vector3 landedWrist) {
  return {WithArm(WithArm(Coiled(stance, 0), ArmR, raised, raisedWrist), ArmL, raised, raisedWrist),
          WithArm(WithArm(Extended(stance, 0), ArmR, landed, landedWrist), ArmL, landed, landedWrist)};
}

// Needs a combo from 0 to 2, which indexes Cants. Step 1 crouches to 0.9 of the height with the
// bow tilted most, and step 2 shoots from 0.45 up. Both belong to `sideOn`, from which all three
// poses come, so the archer stays low or aloft through the whole blow.
Blow Shot(const Pose& stance, int combo) {
  constexpr float Cants[] = {24, 72, 40};
  constexpr float StringSnap = 0.03f;
  const Pose sideOn = stance.Turn(Body, {0, -26, 5})
                          .Turn(Head, {0, 34, 4})
                          .Turn(LegR, {-20, 0, 4})
                          .Turn(LegL, {22, 0, -4})
                          .Move(ArmR, {0.06f, 0, 0.08f})
                          .Move(Root, {0, combo == 2 ? 0.45f : 0, 0})
                          .Scale(Root, {1, combo == 1 ? 0.9f : 1, 1});
  const Pose aiming = Holding(sideOn, ArmR, {-92, 56, 0}, {0, 42, Cants[combo]});
  // Made from `aiming` without BowDrawn, so the string is released between the wind-up and the
  // strike. StringSnap makes that take 0.03 seconds.
  const Pose loosed = WithArm(aiming, ArmL, {-70, -25, 0}, {});
  return {
      BowDrawn(WithArm(aiming, ArmL, {-85, -62, 0}, {}).Turn(Body, {-5, 0, 0})), loosed,
      WithArm(loosed, ArmL, {-20, 0, 30}, {}).Turn(HandR, {16, 0, 0}).Turn(Tail, {24, 0, 0}).Move(Root, {0, 0, -0.14f}),
      StringSnap};
}

// Steps 0 and 2 share the overhead blow, the latter with a leap, and step 1 has a gesture of its
// own.
Blow Spell(const Pose& stance, int combo) {
  if (combo == 1) {
    return {Holding(Coiled(stance, 30), ArmR, {-30, 0, 50}, {10, 0, -62}),
            Holding(Extended(stance, -22), ArmR, {-84, 36, 0}, {62, 30, 0}),
            Holding(Extended(stance, -40), ArmR, {-84, 30, 0}, {62, 22, 0})};
  }
  const Blow blow{
      Holding(Coiled(stance, 10).Turn(Body, {0, 0, 10}), ArmR, {-135, 66, 0}, {10, 0, -26}),
      Holding(WithArm(Extended(stance, -20), ArmL, {24, 0, 12}, {-30, 0, 0}), ArmR, {-96, 40, 0}, {38, 24, -6})};
  return combo == 2 ? Leaping(blow) : blow;
}

Blow Snap(const Manner& manner, const Pose& stance) {
  // What spits has its mouth open as the shot leaves; what bites has just closed it.
  const float gape = manner.Attack == EAttack::Spit ? 1 : 0;
  const bool hasLid = manner.Gait == EGait::Hopper;
  const auto arms = [](const Pose& pose, float pitch) {
    return pose.Turn(ArmR, {pitch, 0, 0}).Turn(ArmL, {pitch, 0, 0});
  };
  return {arms(stance, -45)
              .Move(Root, {0, hasLid ? 0.3f : 0, -0.2f})
              .Turn(Body, {-18, 0, 0})
              .Scale(Body, {0.94f, 1.12f, 0.94f})
              .Turn(Neck, {-12, 0, 0})
              .Turn(Head, {hasLid ? -30 : -8, 0, 0})
              .Turn(Jaw, {32 * (1 - gape), 0, 0}),
          arms(stance, 25 - 60 * gape)
              .Move(Root, {0, 0, 0.25f})
              .Turn(Body, {hasLid ? 6 : 16, 0, 0})
              .Scale(Body, {1.08f, 0.9f, 1.1f})
              .Turn(Neck, {10, 0, 0})
              .Turn(Head, {hasLid ? 16 : -14, 0, 0})
              .Turn(Jaw, {36 * gape - 4, 0, 0})};
}

// Steps run from 0 to 2. Slash and Cleave build all three blows and pick one with `at`, which
// throws for any other step. Stab treats each step from 2 up as the last, while Maul, Bite and
// Spit ignore the step.
Blow BlowOf(const Manner& manner, int combo) {
  const Pose stance = Stance(manner);
  switch (manner.Attack) {
    case EAttack::Slash: return std::array{Chop(stance), Sweep(stance), Leaping(Thrust(stance, ArmR))}.at(combo);
    case EAttack::Cleave:
      return TwoHanded(std::array{Chop(stance), Spinning(Sweep(stance)), Leaping(Chop(stance))}.at(combo));
    case EAttack::Stab:
      if (combo < 2) return Thrust(stance, combo == 0 ? ArmR : ArmL);
      return Leaping(BothArms(stance, {-150, 0, 45}, {165, 0, -20}, {-90, 24, 0}, {160, 0, 0}));
    case EAttack::Maul: return Leaping(BothArms(stance, {-160, 0, 30}, {}, {-75, -14, 0}, {}));
    case EAttack::Bow: return Shot(stance, combo);
    case EAttack::Staff: return Spell(stance, combo);
    case EAttack::Bite:
    case EAttack::Spit: break;
  }
  return Snap(manner, stance);
}

}

PoseCurve AttackCurve(const Manner& manner, AttackTiming timing, int combo) {
  constexpr float HoldLength = 0.12f;
  const Blow blow = BlowOf(manner, combo);
  const Pose stance = Stance(manner);
  const float held = timing.Impact + HoldLength;
  return Alive(manner, Keyframes({{0, stance},
                                  {timing.Impact - LongestSwing, blow.WindUp},
                                  {timing.Impact - blow.Swing, blow.WindUp},
                                  {timing.Impact, blow.Strike, EKeyEase::Accelerate},
                                  {held, blow.FollowThrough, EKeyEase::Decelerate},
                                  {held, blow.FollowThrough.Unwound()},
                                  {timing.Length, stance}}));
}

}
