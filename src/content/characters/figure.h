#pragma once

#include <array>
#include <functional>

#include "platform/scene/mesh_builder.h"
#include "platform/scene/pose.h"

namespace Content::Figures {

/// The one skeleton of all characters; each uses the bones it has parts for. A left bone follows its right twin.
// clang-format off
enum EBone {
  Root, Body, Neck, Head, Jaw, Eyes, ArmR, ArmL, HandR, HandL, LegR, LegL, Tail, WingR, WingL, Nocked, BoneCount
};
// clang-format on

/// Whoever has a bow has no wings, and their bones bend the two halves of its string.
inline constexpr EBone StringTop = WingR, StringFoot = WingL;
/// Nor has an archer eyes on stalks, which shut by sinking into their buds.
inline constexpr EBone StalkEyes = Nocked;
/// A nocked arrow is modelled this small, inside the fist, and is brought to full size while the bow is drawn.
inline constexpr float StowedScale = 0.01f;

/// How a figure stands, travels and falls.
enum class EGait { Biped, Crawler, Flyer, Hopper, Stalk };

/// How it holds its arms and what it does with them.
enum class EAttack { Slash, Cleave, Stab, Maul, Bite, Bow, Staff, Spit };

/// What a figure is like, apart from its looks.
struct Manner {
  EGait Gait = EGait::Biped;
  EAttack Attack = EAttack::Slash;
  /// World units to one unit of the model.
  float Size = 1.2f;
  /// Degrees by which the face is lifted toward a camera that looks down on it.
  float FaceLift = 11;

  bool IsRanged() const { return Attack == EAttack::Bow || Attack == EAttack::Staff || Attack == EAttack::Spit; }
};

inline constexpr float BossSize = 1.75f;

/// A character being modelled: about 2 units tall and at most 1.5 wide, facing +z, with its right hand toward +x.
class Figure : public MeshBuilder {
 public:
  using Part = std::function<void()>;

  explicit Figure(float detail);

  Figures::Manner Manner;

  /// Fixes a bone at a place of the present frame and builds on it there. It turns about `pivot`, given in that place.
  void Joint(EBone bone, const Placement& place, const Part& build, Vector3 pivot = Vector3(0));
  /// The same for a right bone, and mirrored for its left twin.
  void Joints(EBone right, const Placement& place, const Part& build);
  /// Adds to a bone that has been fixed. On a left bone too, +x points away from the body.
  void On(EBone bone, const Part& build);
  void OnBoth(EBone right, const Part& build);
  /// Makes a bone follow another in place of its usual parent.
  void Fuse(EBone bone, EBone parent) { _bones[bone].Parent = parent; }
  /// Builds small things that lie on a surface, without ink around them.
  void Details(const Part& build);
  /// Builds with flat faces and that many sides.
  void Chiselled(int sides, const Part& build);

  const Skeleton& Bones() const { return _bones; }

 private:
  Skeleton _bones;
  std::array<Matrix, BoneCount> _frames;
  EBone _present = Body;
};

/// A place on an ellipsoid about the origin with +z pointing out of it; `yaw` runs to the right and `rise` upward.
Placement OnSurface(Vector3 radii, float yaw, float rise, float roll = 0);

}
