/*
 * Keeps the skeleton and, for each bone, the frame in which its parts are modelled. Joint fixes
 * frame and pivot and then builds through On, which selects the bone, enters its frame and
 * afterwards goes back to the earlier bone, so calls can nest. A bone has to be fixed before On
 * adds to it.
 */
#include "content/characters/figure.h"

#include <utility>

namespace Content::Figures {

Figure::Figure(float detail) : MeshBuilder(detail), _bones(BoneCount) {
  constexpr std::array<std::pair<EBone, EBone>, BoneCount - 1> Parents{{
      {Body, Root},
      {Neck, Body},
      {Head, Neck},
      {Jaw, Head},
      {Eyes, Head},
      {ArmR, Body},
      {ArmL, Body},
      {HandR, ArmR},
      {HandL, ArmL},
      {LegR, Root},
      {LegL, Root},
      {Tail, Body},
      {WingR, Body},
      {WingL, Body},
      {Nocked, HandR},
  }};
  for (const auto& [bone, parent] : Parents) _bones[bone].Parent = parent;
  // Identity stands for a bone not yet fixed; Joint tests the neck for it.
  _frames.fill(Matrix(1));
  SetBone(_present);
}

void Figure::Joint(EBone bone, const Placement& place, const Part& build, Vector3 pivot) {
  _frames[bone] = Frame() * place.ToMatrix();
  // Frames are kept whole and not relative to the parent bone, so the pivot is in model space.
  _bones[bone].Pivot = _frames[bone] * Vector4(pivot, 1);
  // Most figures have no neck; theirs bends where the head does.
  if (bone == Head && _frames[Neck] == Matrix(1)) _bones[Neck].Pivot = _bones[Head].Pivot;
  On(bone, build);
}

void Figure::Joints(EBone right, const Placement& place, const Part& build) {
  Joint(right, place, build);
  // Counts on each left bone following its right twin in EBone. The mirroring becomes part of the
  // stored frame, so later On calls are mirrored as well.
  Within({.Scale = {-1, 1, 1}}, [&] { Joint(static_cast<EBone>(right + 1), place, build); });
}

void Figure::On(EBone bone, const Part& build) {
  const EBone outer = std::exchange(_present, bone);
  SetBone(bone);
  InFrame(_frames[bone], build);
  SetBone(_present = outer);
}

void Figure::OnBoth(EBone right, const Part& build) {
  On(right, build);
  On(static_cast<EBone>(right + 1), build);
}

void Figure::Details(const Part& build) {
  const bool outer = Outlined();
  SetOutlined(false);
  build();
  SetOutlined(outer);
}

void Figure::Chiselled(int sides, const Part& build) {
  SetFaceted(true);
  SetSides(sides);
  build();
  // Unlike Details, this resets instead of restoring, so a nested call ends the flat faces of the
  // outer one.
  SetSides(0);
  SetFaceted(false);
}

Placement OnSurface(Vector3 radii, float yaw, float rise, float roll) {
  // The angles pick a point on the unit sphere and the radii stretch it: (0.38, 0.36, 0.34) at yaw
  // 0 and rise -27 gives about (0, -0.16, 0.30).
  return {radii * (Euler({-rise, yaw, 0}) * Axis::Forward), {-rise, yaw, roll}};
}

}
