#include "content/characters/clips.h"

namespace Content::Figures {
namespace {

/// An attack is a wind-up and the pose in which it lands.
struct Blow {
  Pose WindUp;
  Pose Strike;
};

Pose Coiled(const Pose& stance, float twist) {
  return stance.Turn(Body, {-10, twist, 0}).Turn(Head, {6, -twist * 0.7f, 0}).Move(Root, {0, 0, -0.1f});
}

Pose Extended(const Pose& stance, float twist) {
  return stance.Turn(Body, {18, twist, 0})
      .Turn(Head, {-14, -twist * 0.7f, 0})
      .Turn(LegR, {-14, 0, 0})
      .Turn(LegL, {34, 0, 0})
      .Turn(Tail, {12, 0, 0})
      .Turn(Jaw, {20, 0, 0})
      .Move(Root, {0, -0.05f, 0.15f});
}

Blow Chop(const Pose& stance) {
  return {WithArm(Coiled(stance, 24), ArmR, {-160, 0, 34}, {105, 50, -20}),
          WithArm(Extended(stance, -24), ArmR, {-88, 18, 6}, {148, 0, 0})};
}

Blow Sweep(const Pose& stance) {
  return {WithArm(Coiled(stance, 55), ArmR, {-85, 70, 0}, {150, 0, 0}),
          WithArm(Extended(stance, -26), ArmR, {-100, 32, 0}, {172, 0, 0})};
}

Blow Thrust(const Pose& stance, EBone arm) {
  const float side = arm == ArmR ? 1 : -1;
  return {WithArm(Coiled(stance, 36 * side), arm, {35, 0, 24}, {55, 0, 0}),
          WithArm(Extended(stance, -36 * side), arm, {-104, 30, 0}, {176, 0, 0})};
}

/// The same blow, brought down from a leap.
Blow Leaping(Blow blow) {
  return {blow.WindUp.Move(Root, {0, 0.55f, 0}), blow.Strike.Scale(Root, {1.06f, 0.9f, 1.06f})};
}

/// The same blow, at the end of a whole turn.
Blow Spinning(Blow blow) { return {blow.WindUp, blow.Strike.Turn(Root, {0, -360, 0})}; }

/// The left hand joins the right on the grip.
Blow TwoHanded(Blow blow) {
  return {WithArm(blow.WindUp, ArmL, {-110, -40, 0}, {}), WithArm(blow.Strike, ArmL, {-70, -45, 0}, {})};
}

Blow BothArms(const Pose& stance, Vector3 raised, Vector3 raisedWrist, Vector3 landed, Vector3 landedWrist) {
  return {WithArm(WithArm(Coiled(stance, 0), ArmR, raised, raisedWrist), ArmL, raised, raisedWrist),
          WithArm(WithArm(Extended(stance, 0), ArmR, landed, landedWrist), ArmL, landed, landedWrist)};
}

Blow Shot(const Pose& stance, int combo) {
  // The bow is held out to the side and canted, or the archer's own head would hide it from behind.
  const float cant = combo == 1 ? -80 : -50;
  const Pose aiming =
      WithArm(stance.Turn(Body, {0, 14, 0}).Turn(Head, {0, -14, 0}), ArmL, {-100, 28, 0}, {100, 0, cant});
  const Vector3 hop(0, combo == 2 ? 0.4f : 0, 0);
  return {WithArm(aiming, ArmR, {-95, -50, 0}, {}).Turn(Body, {-6, 0, 0}).Move(Root, hop),
          WithArm(aiming, ArmR, {-100, 50, 0}, {}).Turn(Tail, {20, 0, 0}).Move(Root, hop + Vector3(0, 0, -0.12f))};
}

Blow Spell(const Pose& stance, int combo) {
  if (combo == 1)
    return {WithArm(Coiled(stance, -30), ArmL, {30, 0, 40}, {}),
            WithArm(Extended(stance, 30), ArmL, {-105, 25, 0}, {90, 0, 0})};
  const Blow blow{WithArm(Coiled(stance, 22), ArmR, {-125, 0, 40}, {100, 0, -40}),
                  WithArm(Extended(stance, -20), ArmR, {-96, 34, 10}, {128, 0, -10})};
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

Blow BlowOf(const Manner& manner, int combo) {
  const Pose stance = Stance(manner);
  switch (manner.Attack) {
    case EAttack::Slash: return std::array{Chop(stance), Sweep(stance), Leaping(Thrust(stance, ArmR))}.at(combo);
    case EAttack::Cleave:
      return TwoHanded(std::array{Chop(stance), Spinning(Sweep(stance)), Leaping(Chop(stance))}.at(combo));
    case EAttack::Stab:
      if (combo < 2) return Thrust(stance, combo == 0 ? ArmR : ArmL);
      return Leaping(BothArms(stance, {-150, 0, 45}, {120, 0, -30}, {-90, 24, 0}, {160, 0, 0}));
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
  constexpr float SwingLength = 0.11f, HoldLength = 0.12f;
  const Blow blow = BlowOf(manner, combo);
  const Pose stance = Stance(manner);
  const float held = timing.Impact + HoldLength;
  return Alive(manner, Keyframes({{0, stance},
                                  {timing.Impact - SwingLength, blow.WindUp},
                                  {timing.Impact, blow.Strike, EKeyEase::Accelerate},
                                  {held, blow.Strike},
                                  {held, blow.Strike.Unwound()},
                                  {timing.Length, stance}}));
}

}
