#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/gl_objects.h"
#include "platform/render/world_view.h"
#include "platform/scene/lighting.h"
#include "platform/scene/mesh_renderer.h"
#include "platform/scene/pose.h"

inline namespace Platform {

class Contour;

/// Draws a scene's meshes with their outlines and shadows. A mesh is uploaded when first seen and dropped with it.
class MeshPainter {
 public:
  MeshPainter();

  /// Makes the driver compile each shader in each of its uses, and draws nothing.
  void Rehearse();
  /// Notes what the scene shows in this frame.
  void Gather(const WorldObjects& world);
  /// Picks the part of it that is in the view, and tells where that will show.
  ScreenBounds Select(const WorldView& view);
  /// Draws what was picked, and returns the number of draw calls.
  int Paint(const WorldView& view);

 private:
  struct Model {
    const MeshRenderer* Source;
    Matrix World;
    std::optional<BoneMatrices> Bones;
    const Contour* Highlight;
  };

  struct Shadow {
    Vector3 Centre;
    float Radius;
    float Opacity;
  };

  struct Box {
    Vector3 Min, Max;
  };

  struct Uploaded {
    explicit Uploaded(const SharedMesh& mesh);

    std::weak_ptr<const Mesh> Source;
    GlGeometry Geometry;
    /// Around the vertices of each bone, at rest.
    std::map<int, Box> BoneBoxes;
  };

  ScreenBounds BoundsOf(const Model& model, const WorldView& view);
  void SetUp(const WorldView& view) const;
  void PaintSolid(const Model& model);
  void PaintSurface(const Model& model, std::size_t firstIndex, std::size_t indexCount);
  void PaintHull(const Model& model, float width, Color colour, float ownColour);
  void PaintShadows(const WorldView& view);
  const Uploaded& UploadOf(const SharedMesh& mesh);

  GlProgram _rigid;
  GlProgram _jointed;
  GlProgram _hull;
  GlProgram _shadow;
  GlGeometry _shadowQuads;
  std::map<const Mesh*, Uploaded> _uploaded;
  Light _light;
  std::vector<Model> _models;
  std::vector<const Model*> _shown;
  std::vector<Shadow> _shadows;
  int _drawCalls = 0;
};

}
