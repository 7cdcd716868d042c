#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"
#include "platform/scene/mesh.h"

inline namespace Platform {

/// Shows a mesh at its object. An `Animator` on the same object moves the mesh's bones.
class MeshRenderer final : public Component {
 public:
  MeshRenderer(SceneObject& object, SharedMesh mesh) : Component(object), Mesh(std::move(mesh)) {}

  SharedMesh Mesh;
  /// Multiplies the mesh's colours; below full alpha the whole mesh is see-through.
  Color Tint;
  /// Laid over the lit mesh by its alpha.
  Color Flash{1, 1, 1, 0};
  /// The width of a dark line around each of the mesh's shapes, in the mesh's own units.
  float InkWidth = 0;
};

/// A soft shadow on the plane y = 0 under its object, or under a bone of the `Animator` on that object.
class BlobShadow final : public Component {
 public:
  BlobShadow(SceneObject& object, float radius) : Component(object), Radius(radius) {}

  float Radius;
  float Opacity = 0.42f;
  std::size_t Bone = 0;
};

}
