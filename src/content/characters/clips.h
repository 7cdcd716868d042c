#pragma once

#include "content/characters/figure.h"

// The movements that all figures share, each fitted to a figure's manner.

namespace Content::Figures {

/// The length of an attack and the moment its blow lands or its shot leaves. The configuration's `DelayBeforeAttack`
/// must be that moment.
struct AttackTiming {
  float Length;
  float Impact;
};

inline constexpr AttackTiming HeroTiming{0.8f, 0.35f};
inline constexpr AttackTiming EnemyTiming{1, 0.5f};
/// The heroes' `DelayBeforeSkill`.
inline constexpr float CastLength = 0.4f;
inline constexpr float CastEndLength = 0.45f;
inline constexpr float IdleLength = 4;
inline constexpr float WalkLength = 0.5f;
inline constexpr float FlinchLength = 0.35f;
inline constexpr float DeathLength = 1;
inline constexpr float StandUpLength = 1;
inline constexpr float CheerLength = 1.3f;
inline constexpr float LookAroundLength = 2.6f;
inline constexpr int ComboCount = 3;

/// The pose that every clip starts from and returns to.
Pose Stance(const Manner& manner);
/// Sets an arm and the hand on it. The angles are those of a right arm; a left one mirrors them.
Pose WithArm(const Pose& pose, EBone arm, Vector3 shoulder, Vector3 wrist);
/// Sets an arm, and turns the hand so that what it holds stands at the given angles to the body.
Pose Holding(const Pose& pose, EBone arm, Vector3 shoulder, Vector3 held);
/// Pulls a bow's string back, with an arrow on it.
Pose BowDrawn(const Pose& pose);
/// Adds what never stops in a living figure: the beat of its wings.
PoseCurve Alive(const Manner& manner, PoseCurve curve);

PoseCurve IdleCurve(const Manner& manner);
PoseCurve WalkCurve(const Manner& manner);
PoseCurve AttackCurve(const Manner& manner, AttackTiming timing, int combo);
PoseCurve FlinchCurve(const Manner& manner);
PoseCurve DeathCurve(const Manner& manner, const Skeleton& bones);

// For heroes only.
PoseCurve CastCurve(const Manner& manner);
PoseCurve CastEndCurve(const Manner& manner);
PoseCurve StandUpCurve(const Manner& manner);
PoseCurve CheerCurve(const Manner& manner);
PoseCurve LookAroundCurve(const Manner& manner);

}
