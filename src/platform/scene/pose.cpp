/*
 * Edits and blends poses by value and turns them into bone matrices. A curve made from keys finds
 * the two keys around a moment and blends them bone by bone, and the resulting pose is combined
 * with a skeleton to give one matrix per bone.
 */
#include "platform/scene/pose.h"

#include <algorithm>
#include <glm/common.hpp>

inline namespace Platform {
namespace {

float EaseKey(EKeyEase ease, float t) {
  switch (ease) {
    case EKeyEase::Smooth: return t * t * (3 - 2 * t);
    case EKeyEase::Accelerate: return t * t;
    case EKeyEase::Decelerate: return t * (2 - t);
    case EKeyEase::Linear: break;
  }
  return t;
}

}

Pose Pose::Move(int bone, Vector3 offset) const {
  Pose pose = *this;
  pose._bones.at(bone).Offset += offset;
  return pose;
}

Pose Pose::Turn(int bone, Vector3 degrees) const {
  Pose pose = *this;
  pose._bones.at(bone).Degrees += degrees;
  return pose;
}

Pose Pose::TurnTo(int bone, Vector3 degrees) const {
  Pose pose = *this;
  pose._bones.at(bone).Degrees = degrees;
  return pose;
}

Pose Pose::Scale(int bone, Vector3 factors) const {
  Pose pose = *this;
  pose._bones.at(bone).Factors *= factors;
  return pose;
}

Pose Pose::BlendedTo(const Pose& other, float share) const {
  Pose pose;
  for (int bone = 0; bone < MaxBones; ++bone) {
    const BonePose& from = _bones[bone];
    const BonePose& to = other._bones[bone];
    pose._bones[bone] = {glm::mix(from.Offset, to.Offset, share), glm::mix(from.Degrees, to.Degrees, share),
                         glm::mix(from.Factors, to.Factors, share)};
  }
  return pose;
}

Pose Pose::Unwound() const {
  Pose pose = *this;
  // Dividing by 270 leaves smaller turns as they are: 200 stays 200, while 300 becomes -60.
  for (BonePose& bone : pose._bones) bone.Degrees -= 360.0f * glm::trunc(bone.Degrees / 270.0f);
  return pose;
}

BoneMatrices Pose::Matrices(const Skeleton& skeleton) const {
  BoneMatrices matrices;
  // Entries beyond the skeleton's bones stay identity.
  matrices.fill(Matrix(1));
  // One pass is enough because a parent comes before its children, so its matrix is finished when
  // they need it.
  for (std::size_t index = 0; index < skeleton.size(); ++index) {
    const Bone& bone = skeleton[index];
    const BonePose& pose = _bones.at(index);
    Matrix local = PoseMatrix(bone.Pivot + pose.Offset, Euler(pose.Degrees), pose.Factors);
    // Moves the centre of turning from the origin to the pivot. With pivot (0, 1, 0) and half a
    // turn about x, the translation becomes (0, 2, 0), which puts the pivot back at (0, 1, 0).
    local[3] -= local * Vector4(bone.Pivot, 0);
    matrices[index] = bone.Parent < 0 ? local : matrices.at(bone.Parent) * local;
  }
  return matrices;
}

PoseCurve Keyframes(std::vector<PoseKey> keys) {
  return [keys = std::move(keys)](float seconds) {
    // The comparison is strict, so of two keys at the same time the later one takes over at once,
    // and the division below never meets a zero span.
    const auto next = std::find_if(keys.begin(), keys.end(), [&](const PoseKey& key) { return key.Seconds > seconds; });
    if (next == keys.begin()) return keys.empty() ? Pose() : next->Value;
    const PoseKey& previous = *(next - 1);
    if (next == keys.end()) return previous.Value;
    const float t = (seconds - previous.Seconds) / (next->Seconds - previous.Seconds);
    // The easing comes from the key being approached, not from the one being left.
    return previous.Value.BlendedTo(next->Value, EaseKey(next->Ease, t));
  };
}

}
