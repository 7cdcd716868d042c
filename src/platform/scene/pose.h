#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/core/geometry.h"

inline namespace Platform {

inline constexpr int MaxBones = 16;

/// A rigid part of a model. It turns and scales about its pivot, a point in the model's own space.
struct Bone {
  /// An earlier bone, or -1.
  int Parent = -1;
  Vector3 Pivot{0};
};

using Skeleton = std::vector<Bone>;
using BoneMatrices = std::array<Matrix, MaxBones>;

/// How far every bone is from its rest. The modifiers add to a copy, so poses are written as chains.
class Pose {
 public:
  [[nodiscard]] Pose Move(int bone, Vector3 offset) const;
  /// Euler angles in degrees. They blend as numbers, so a key may turn a bone by more than half a circle.
  [[nodiscard]] Pose Turn(int bone, Vector3 degrees) const;
  /// Replaces the angles where `Turn` adds to them.
  [[nodiscard]] Pose TurnTo(int bone, Vector3 degrees) const;
  [[nodiscard]] Pose Scale(int bone, Vector3 factors) const;
  [[nodiscard]] Pose BlendedTo(const Pose& other, float share) const;
  /// The same pose with whole circles taken out of its angles.
  [[nodiscard]] Pose Unwound() const;

  BoneMatrices Matrices(const Skeleton& skeleton) const;

 private:
  struct BonePose {
    Vector3 Offset{0};
    Vector3 Degrees{0};
    Vector3 Factors{1};
  };

  std::array<BonePose, MaxBones> _bones;
};

/// A pose for every moment of a clip, in seconds from its start.
using PoseCurve = std::function<Pose(float seconds)>;

/// How a key is approached from the one before it.
enum class EKeyEase { Smooth, Linear, Accelerate, Decelerate };

struct PoseKey {
  float Seconds;
  Pose Value;
  EKeyEase Ease = EKeyEase::Smooth;
};

/// The curve through keys given in order of time; it holds the first and the last.
PoseCurve Keyframes(std::vector<PoseKey> keys);

}
