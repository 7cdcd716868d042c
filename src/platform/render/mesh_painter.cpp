/*
 * Draws the world's meshes with inked edges, contours and blob shadows. Gather collects models,
 * shadows and light from the scene; Select then picks and sorts the models a view shows, and Paint
 * draws that choice, so they run in this order. The choice points into the gathered models and has
 * to be made again after each Gather. Meshes are uploaded when first needed and kept by address
 * until their owners let go of them. Paint goes from opaque models to shadows, then to highlighted
 * models and last to what is see-through.
 */
#include "platform/render/mesh_painter.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <string>

#include "platform/render/mesh_shaders.h"
#include "platform/scene/animator.h"
#include "platform/scene/contour.h"

inline namespace Platform {
namespace {

constexpr Color InkColour = Rgb(0x141024);
/// How much of a shape's own colour shows in the ink around it.
constexpr float InkOwnColour = 0.16f;
// Contour widths are given as if the screen were this many pixels wide, so they look alike at
// different resolutions.
constexpr float ContourScreenWidth = 360;
/// Clear of the road and of what is painted on it.
constexpr float ShadowHeight = 0.04f;

struct ShadowCorner {
  Vector3 Position;
  Vector2 Corner;
  // Must follow Corner directly: the constructor declares one input of three floats that starts at
  // Corner and takes this in as the third.
  float Opacity;
};

std::string JoinSources(std::initializer_list<std::string_view> parts) {
  std::string source;
  for (const std::string_view part : parts) source += part;
  return source;
}

void IncludeBox(ScreenBounds& bounds, Vector3 min, Vector3 max, const Matrix& toClip) {
  // The three bits of the number choose between min and max: corner 5 takes max.x, min.y and
  // max.z.
  for (int corner = 0; corner < 8; ++corner) {
    bounds.Include(toClip *
                   Vector4(corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z, 1));
  }
}

/// What is blended hides nothing behind it.
void SetBlending(bool blends) {
  (blends ? glEnable : glDisable)(GL_BLEND);
  glDepthMask(!blends);
}

void SetBones(const GlProgram& program, const Matrix& world, const std::optional<BoneMatrices>& bones) {
  std::array<Vector4, 3 * MaxBones> rows;
  const std::size_t count = bones ? MaxBones : 1;
  for (std::size_t bone = 0; bone < count; ++bone) {
    // Matrices are stored by columns, so transposing makes the rows accessible. The fourth row of
    // an affine matrix is constant and is not sent. A model without bones sends its world matrix
    // as the only bone.
    const Matrix transposed = glm::transpose(bones ? world * (*bones)[bone] : world);
    for (int row = 0; row < 3; ++row) rows[3 * bone + row] = transposed[row];
  }
  program.Set("bones", std::span<const Vector4>(rows.data(), 3 * count));
}

}

// The shading source is joined to the vertex shader of rigid models but to the fragment shader of
// jointed ones.
MeshPainter::MeshPainter()
    : _rigid(JoinSources({MeshShaders::Inputs, MeshShaders::Shading, MeshShaders::RigidVertex}),
             MeshShaders::PlainFragment),
      _jointed(JoinSources({MeshShaders::Inputs, MeshShaders::JointedVertex}),
               JoinSources({MeshShaders::Shading, MeshShaders::JointedFragment})),
      _hull(JoinSources({MeshShaders::Inputs, MeshShaders::HullVertex}), MeshShaders::PlainFragment),
      _shadow(MeshShaders::ShadowVertex, MeshShaders::ShadowFragment),
      _shadowQuads(sizeof(ShadowCorner),
                   {{3, GL_FLOAT, offsetof(ShadowCorner, Position)}, {3, GL_FLOAT, offsetof(ShadowCorner, Corner)}}) {}

void MeshPainter::Rehearse() {
  // A triangle with three equal corners covers no pixels, yet goes through the whole draw call.
  // Its upload is dropped by the next Gather, as nothing else holds the mesh.
  const auto speck = std::make_shared<const Mesh>(Mesh{{MeshVertex{}}, {0, 0, 0}});
  const auto draw = [&](const GlProgram& program) {
    program.Use();
    UploadOf(speck).Geometry.Draw(0, speck->Indices.size());
  };
  SetUp({});
  // Goes through the pairings of program, blending and depth writes that Paint uses, so that a
  // driver which builds shaders for each state does so now.
  SetBlending(false);
  for (const GlProgram* program : {&_rigid, &_jointed, &_hull}) draw(*program);
  glDepthMask(GL_FALSE);
  draw(_hull);
  SetBlending(true);
  for (const GlProgram* program : {&_rigid, &_jointed, &_shadow}) draw(*program);
}

void MeshPainter::Gather(const WorldObjects& world) {
  // The map's key is a bare address. Without this, a new mesh placed where an old one was freed
  // would be drawn with the old one's geometry.
  std::erase_if(_uploaded, [](const auto& entry) { return entry.second.Source.expired(); });
  const std::vector<const Lighting*> lights = world.Find<Lighting>();
  // With several lights in the world, the last one found counts.
  _light = lights.empty() ? Light() : Light(*lights.back());

  _models.clear();
  for (const MeshRenderer* source : world.Find<MeshRenderer>()) {
    if (!source->Mesh || source->Tint.A <= 0) continue;
    const SceneObject& object = source->Object();
    Model& model = _models.emplace_back(source, object.WorldMatrix(), std::nullopt, object.GetInParents<Contour>());
    if (const Animator* animator = object.Get<Animator>()) model.Bones = animator->Bones();
    // A contour without width is dropped here, so the model takes the ordinary pass.
    if (model.Highlight && model.Highlight->OutlineWidth() <= 0) model.Highlight = nullptr;
  }

  _shadows.clear();
  for (const BlobShadow* shadow : world.Find<BlobShadow>()) {
    const SceneObject& object = shadow->Object();
    Vector3 local(0);
    // The shadow follows the bone's pivot as it is posed now. Without an animator, or with a bone
    // number out of range, it stays at the object's origin.
    if (const Animator* animator = object.Get<Animator>(); animator && shadow->Bone < animator->Graph().Bones.size()) {
      local = animator->Bones()[shadow->Bone] * Vector4(animator->Graph().Bones[shadow->Bone].Pivot, 1);
    }
    // What sinks into the ground takes its shadow with it.
    const float shown = std::clamp(1 + 2 * object.Position().y, 0.0f, 1.0f);
    Vector3 centre = object.TransformPoint(local);
    centre.y = ShadowHeight;
    // At a height of -0.25 half the opacity is left, and at -0.5 nothing. The radius takes the
    // scale along x, which supposes an even scale.
    _shadows.push_back({centre, shadow->Radius * object.WorldScale().x, shadow->Opacity * shown});
  }
}

ScreenBounds MeshPainter::Select(const WorldView& view) {
  ScreenBounds all;
  _shown.clear();
  for (const Model& model : _models) {
    const Mesh& mesh = *model.Source->Mesh;
    // Tests the centre of the mesh's box first, which spares the work of BoundsOf for models that
    // fail.
    if (!view.Holds(model.World * Vector4((mesh.Min + mesh.Max) / 2.0f, 1))) continue;
    const ScreenBounds bounds = BoundsOf(model, view);
    if (!view.Shows(bounds)) continue;
    _shown.push_back(&model);
    all.Include(bounds);
  }
  // Farthest first, as blending needs. The sort is stable, so models at equal distance keep their
  // order and do not swap from frame to frame.
  std::stable_sort(_shown.begin(), _shown.end(), [&](const Model* a, const Model* b) {
    return view.DistanceTo(a->World[3]) > view.DistanceTo(b->World[3]);
  });
  for (const Shadow& shadow : _shadows) {
    const Vector3 reach(shadow.Radius, 0, shadow.Radius);
    // Uses the same test as PaintShadows, so the bounds returned take in the shadows that get
    // drawn.
    if (view.Holds(shadow.Centre)) IncludeBox(all, shadow.Centre - reach, shadow.Centre + reach, view.ViewProjection);
  }
  return all;
}

// Returns with blending on and depth writes off.
int MeshPainter::Paint(const WorldView& view) {
  _drawCalls = 0;
  SetUp(view);
  SetBlending(false);
  for (const Model* model : _shown) {
    if (!model->Highlight) PaintSolid(*model);
  }

  SetBlending(true);
  // Shadows blend with what lies beneath them, so the opaque models come first.
  PaintShadows(view);
  SetBlending(false);

  // A contour writes no depth, so the model drawn over it leaves only the line around its silhouette.
  const float screenSpan = 2 / glm::length(Vector3(glm::transpose(view.ViewProjection)[0]));
  for (const Model* model : _shown) {
    if (!model->Highlight) continue;
    // The screen's width in world units at the model's depth, shared out over the reference
    // pixels. With a span of 1.25 and w = 14.4 it is 18 units wide, so a pixel is 0.05.
    const float pixel = screenSpan * (view.ViewProjection * model->World[3]).w / ContourScreenWidth;
    // The hull is widened in the mesh's own units, so the model's scale is divided out: 3 pixels
    // of 0.05 at scale 2 give 0.075.
    const float width = model->Highlight->OutlineWidth() * pixel / glm::length(Vector3(model->World[0]));
    glDepthMask(GL_FALSE);
    // Twice the ink's width is added so that the contour shows beyond the ink, which PaintSolid
    // draws over it.
    PaintHull(*model, 2 * model->Source->InkWidth + width, model->Highlight->Colour, 0);
    glDepthMask(GL_TRUE);
    PaintSolid(*model);
  }

  SetBlending(true);
  for (const Model* model : _shown) {
    const Mesh& mesh = *model->Source->Mesh;
    // See-through triangles must stand after the opaque ones in the index list. With 240 of 300
    // opaque, this draws the last 60; a see-through tint draws the whole mesh here, as PaintSolid
    // has passed it over.
    const std::size_t first = model->Source->Tint.A < 1 ? 0 : mesh.OpaqueIndexCount;
    PaintSurface(*model, first, mesh.Indices.size() - first);
  }
  return _drawCalls;
}

ScreenBounds MeshPainter::BoundsOf(const Model& model, const WorldView& view) {
  ScreenBounds bounds;
  const Matrix toClip = view.ViewProjection * model.World;
  const float ink = 2 * model.Source->InkWidth;
  // Each bone's box is posed by that bone alone, so the bounds follow the animation without going
  // through the vertices again.
  for (const auto& [bone, box] : UploadOf(model.Source->Mesh).BoneBoxes) {
    IncludeBox(bounds, box.Min - ink, box.Max + ink, model.Bones ? toClip * (*model.Bones)[bone] : toClip);
  }
  // The screen is 2 wide in these units, so a contour of 9 adds 2 * 9 / 360 = 0.05 on each side.
  const float contour = model.Highlight ? 2 * model.Highlight->OutlineWidth() / ContourScreenWidth : 0;
  return {bounds.Min - contour, bounds.Max + contour};
}

void MeshPainter::SetUp(const WorldView& view) const {
  // The third row of the view matrix is the view's depth axis in world space. One direction serves
  // the whole scene, not one for each point.
  const Vector3 towardEye = -Vector3(glm::transpose(view.View)[2]);
  const Vector3 towardSun = Normalized(_light.TowardSun);
  // Uniforms belong to a program, so each gets its own copy. GL ignores a name that a program does
  // not have.
  for (const GlProgram* program : {&_rigid, &_jointed, &_hull, &_shadow}) {
    program->Use();
    program->Set("viewProjection", view.ViewProjection);
    program->Set("towardSun", towardSun);
    program->Set("towardEye", towardEye);
    program->Set("halfway", Normalized(towardSun + towardEye));
    program->Set("sun", _light.Sun);
    program->Set("sky", _light.Sky);
    program->Set("ground", _light.Ground);
    program->Set("rim", _light.Rim);
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  // Alpha has factors of its own so that an opaque target stays opaque: drawing 0.5 over 1 gives
  // 0.5 + 1 * 0.5 = 1.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void MeshPainter::PaintSolid(const Model& model) {
  const MeshRenderer& source = *model.Source;
  // Left for the last pass of Paint, and without ink.
  if (source.Tint.A < 1) return;
  PaintSurface(model, 0, source.Mesh->OpaqueIndexCount);
  // Comes after the surface, whose depth then hides the ink that lies behind it.
  if (source.InkWidth > 0) PaintHull(model, source.InkWidth, InkColour, InkOwnColour);
}

void MeshPainter::PaintSurface(const Model& model, std::size_t firstIndex, std::size_t indexCount) {
  if (indexCount == 0) return;
  const GlProgram& program = model.Bones ? _jointed : _rigid;
  program.Use();
  SetBones(program, model.World, model.Bones);
  program.Set("tint", model.Source->Tint);
  program.Set("flash", model.Source->Flash);
  glCullFace(GL_BACK);
  UploadOf(model.Source->Mesh).Geometry.Draw(firstIndex, indexCount);
  ++_drawCalls;
}

void MeshPainter::PaintHull(const Model& model, float width, Color colour, float ownColour) {
  _hull.Use();
  SetBones(_hull, model.World, model.Bones);
  _hull.Set("width", width);
  _hull.Set("line", colour);
  _hull.Set("ownColour", ownColour);
  // Culling the front faces leaves the far side of the widened mesh, which shows only where it
  // reaches past the model. Triangles after OutlinedIndexCount get no line.
  glCullFace(GL_FRONT);
  UploadOf(model.Source->Mesh).Geometry.Draw(0, model.Source->Mesh->OutlinedIndexCount);
  ++_drawCalls;
}

void MeshPainter::PaintShadows(const WorldView& view) {
  std::vector<ShadowCorner> corners;
  std::vector<std::uint32_t> indices;
  for (const Shadow& shadow : _shadows) {
    if (!view.Holds(shadow.Centre)) continue;
    const auto first = static_cast<std::uint32_t>(corners.size());
    // The order of the corners sets which side is the front, and back faces are culled, so
    // changing it could make the shadows disappear.
    for (const Vector2 corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}) {
      corners.push_back({shadow.Centre + Vector3(corner.x, 0, corner.y) * shadow.Radius, corner, shadow.Opacity});
    }
    // Two triangles share the first and third corners; the second shadow gets 4, 5, 6 and 4, 6, 7.
    // Shadows go into one list, so they take a single draw call.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  if (indices.empty()) return;
  _shadow.Use();
  glCullFace(GL_BACK);
  _shadowQuads.Upload(std::as_bytes(std::span(corners)), indices, GL_STREAM_DRAW);
  _shadowQuads.Draw(0, indices.size());
  ++_drawCalls;
}

const MeshPainter::Uploaded& MeshPainter::UploadOf(const SharedMesh& mesh) {
  // An Uploaded is built only when the address is new, so later calls cost no more than a lookup.
  return _uploaded.try_emplace(mesh.get(), mesh).first->second;
}

// The order of the inputs sets their locations and must match the shaders. Swell and Colour are
// scaled to fractions, while Bone stays a whole number because it is an index. The upload does not
// keep the mesh alive.
MeshPainter::Uploaded::Uploaded(const SharedMesh& mesh)
    : Source(mesh),
      Geometry(sizeof(MeshVertex), {{3, GL_FLOAT, offsetof(MeshVertex, Position)},
                                    {3, GL_FLOAT, offsetof(MeshVertex, Normal)},
                                    {4, GL_BYTE, offsetof(MeshVertex, Swell), true},
                                    {4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, Colour), true},
                                    {4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, Bone)}}) {
  Geometry.Upload(std::as_bytes(std::span(mesh->Vertices)), mesh->Indices, GL_STATIC_DRAW);
  for (const MeshVertex& vertex : mesh->Vertices) {
    // A box starts as the point of its bone's first vertex and grows from there. Bones without
    // vertices get none.
    Box& box = BoneBoxes.try_emplace(vertex.Bone, vertex.Position, vertex.Position).first->second;
    box = {glm::min(box.Min, vertex.Position), glm::max(box.Max, vertex.Position)};
  }
}

}
