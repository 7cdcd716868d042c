/*
 * Gathers vertices and three lists of triangle indices, and joins them into a mesh. A shape
 * arrives as points and faces in its own space; `Add` places it in the current frame and colours
 * it by height, then `AddFace` winds each triangle and picks its list. Frame, bone, facets and
 * outline are state that applies to what is added afterwards. `Build` copies the data, so the
 * builder can go on being used.
 */
#include "platform/scene/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_float3x3.hpp>
#include <glm/matrix.hpp>
#include <limits>
#include <utility>

#include "platform/scene/mesh_shape.h"

inline namespace Platform {
namespace {

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
std::uint8_t UnitByte(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); }

std::array<std::int8_t, 4> PackSwell(Vector3 direction) {
  // A length of 127 keeps each component within a signed byte.
  const Vector3 scaled = UnitOrZero(direction) * 127.0f;
  return {static_cast<std::int8_t>(scaled.x), static_cast<std::int8_t>(scaled.y), static_cast<std::int8_t>(scaled.z),
          0};
}

}

Finish Finish::Glowing(float glow) const {
  Finish finish = *this;
  finish.Glow = glow;
  return finish;
}

Finish Finish::Shiny(float shine) const {
  Finish finish = *this;
  finish.Shine = shine;
  return finish;
}

Finish Finish::SeeThrough(float alpha) const {
  Finish finish = *this;
  finish.Top.A = finish.Bottom.A = alpha;
  return finish;
}

Matrix Placement::ToMatrix() const { return PoseMatrix(At, Euler(Turn), Scale); }

void MeshBuilder::Triangle(const std::array<Vector3, 3>& corners, const std::array<Color, 3>& colours, float glow) {
  const Vector3 normal = UnitOrZero(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
  const auto first = static_cast<std::uint32_t>(_vertices.size());
  for (int corner = 0; corner < 3; ++corner) {
    Add(Finish(colours[corner]).Glowing(glow), {{{corners[corner], normal, normal}}, {}}, Matrix(1));
  }
  AddFace(first, first + 1, first + 2);
}

void MeshBuilder::SoftDisc(Color colour, float radius, const Placement& placement) {
  const std::uint32_t sides = std::max(8, SidesFor(radius * 0.6f));
  const auto first = static_cast<std::uint32_t>(_vertices.size());
  const Vector3 up(0, 1, 0);
  Shape shape;
  // The innermost ring is one point repeated, so half of the triangles next to it have no area and
  // are dropped by `AddFace`.
  for (const float reach : {0.0f, 0.55f, 1.0f}) {
    for (std::uint32_t side = 0; side < sides; ++side) {
      const float angle = 2 * HalfTurn * side / sides;
      shape.Points.push_back({Vector3(std::cos(angle), 0, std::sin(angle)) * radius * reach, up, Vector3(0)});
    }
  }
  shape.JoinRings(0, sides);
  // Faceting would replace the ring vertices with copies per face, and the loop below finds them
  // by ring.
  const bool faceted = std::exchange(_faceted, false);
  // `AddFace` sorts by the alpha it finds, so an alpha of 0 here sends the disc to the see-through
  // faces. The two inner rings get their real alpha afterwards, and the rim stays at 0.
  Add(Finish(colour).Glowing().SeeThrough(0), shape, placement.ToMatrix());
  _faceted = faceted;
  for (std::uint32_t index = 0; index < 2 * sides; ++index) {
    _vertices[first + index].Colour[3] = UnitByte(index < sides ? colour.A : colour.A * 0.8f);
  }
}

void MeshBuilder::Append(const Mesh& mesh, const Placement& placement) {
  const Matrix matrix = _frame * placement.ToMatrix();
  // The inverse transpose keeps normals perpendicular under uneven scale: with a scale of (2, 1,
  // 1), (1, 1, 0) becomes (0.5, 1, 0) before it is normalised.
  const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(matrix)));
  const auto first = static_cast<std::uint32_t>(_vertices.size());
  for (MeshVertex vertex : mesh.Vertices) {
    vertex.Position = matrix * Vector4(vertex.Position, 1);
    vertex.Normal = UnitOrZero(normals * vertex.Normal);
    vertex.Swell = PackSwell(normals * Vector3(vertex.Swell[0], vertex.Swell[1], vertex.Swell[2]));
    // The copy follows the builder's current bone, not the one stored in the mesh.
    vertex.Bone = static_cast<std::uint8_t>(_bone);
    _vertices.push_back(vertex);
  }
  // A mirroring placement turns triangles inside out, so their last two corners trade places. The
  // sign is the same for the inverse transpose as for the matrix itself.
  const bool mirrored = glm::determinant(normals) < 0;
  for (std::size_t index = 0; index < mesh.Indices.size(); index += 3) {
    // Triangles stay in the group they had in the source mesh, whatever the current outline
    // setting.
    auto& indices = index < mesh.OutlinedIndexCount ? _outlinedFaces
                    : index < mesh.OpaqueIndexCount ? _plainFaces
                                                    : _seeThroughFaces;
    for (const int corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2}) {
      indices.push_back(first + mesh.Indices[index + corner]);
    }
  }
}

void MeshBuilder::Within(const Placement& placement, const std::function<void()>& build) {
  InFrame(_frame * placement.ToMatrix(), build);
}

void MeshBuilder::InFrame(const Matrix& frame, const std::function<void()>& build) {
  // `frame` replaces the current frame outright, while `Within` multiplies onto it. The old one
  // comes back after `build`, so calls can nest.
  const Matrix outer = std::exchange(_frame, frame);
  build();
  _frame = outer;
}

void MeshBuilder::Mirrored(const std::function<void()>& build) {
  build();
  // The flip in x reverses the winding, which `AddFace` puts right from the normals.
  Within({.Scale = {-1, 1, 1}}, build);
}

SharedMesh MeshBuilder::Build() const {
  // The opaque count includes the outlined indices: 300 outlined and 120 plain ones give 300 and
  // 420. `Append` relies on these bounds.
  auto mesh = std::make_shared<Mesh>(
      Mesh{_vertices, _outlinedFaces, _outlinedFaces.size(), _outlinedFaces.size() + _plainFaces.size()});
  mesh->Indices.insert(mesh->Indices.end(), _plainFaces.begin(), _plainFaces.end());
  mesh->Indices.insert(mesh->Indices.end(), _seeThroughFaces.begin(), _seeThroughFaces.end());
  // Starting from a real vertex keeps the origin out of the bounds unless the mesh reaches it; an
  // empty mesh keeps zeros.
  if (!_vertices.empty()) mesh->Min = mesh->Max = _vertices.front().Position;
  for (const MeshVertex& vertex : _vertices) {
    mesh->Min = glm::min(mesh->Min, vertex.Position);
    mesh->Max = glm::max(mesh->Max, vertex.Position);
  }
  return mesh;
}

int MeshBuilder::SidesFor(float radius) const {
  if (_sides > 0) return _sides;
  // The frame's scale is read from its y axis alone. At detail 1, a radius of 0.25 gives 1.5 + 19
  // * 0.5 = 11 sides, within limits of 5 and 25.
  const float placed = radius * glm::length(Vector3(_frame[1]));
  return std::clamp(static_cast<int>(_detail * (1.5f + 19 * std::sqrt(placed))), 5, static_cast<int>(20 * _detail) + 5);
}

void MeshBuilder::Add(const Finish& finish, const Shape& shape, const Matrix& matrix) {
  const Matrix placed = _frame * matrix;
  const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(placed)));
  const auto first = static_cast<std::uint32_t>(_vertices.size());
  float lowest = std::numeric_limits<float>::max(), highest = -lowest;
  for (const Shape::Point& point : shape.Points) {
    const Vector3 position = placed * Vector4(point.Position, 1);
    lowest = std::min(lowest, position.y);
    highest = std::max(highest, position.y);
    _vertices.push_back({position,
                         UnitOrZero(normals * point.Normal),
                         PackSwell(normals * point.Swell),
                         {},
                         static_cast<std::uint8_t>(_bone),
                         UnitByte(finish.Glow),
                         UnitByte(finish.Shine),
                         0});
  }
  for (std::size_t index = first; index < _vertices.size(); ++index) {
    // Height is measured after placement, so a turned shape still shades from the mesh's top to
    // its bottom. A level shape takes the top colour.
    const float share = highest > lowest ? (_vertices[index].Position.y - lowest) / (highest - lowest) : 1;
    const Color colour = Mix(finish.Bottom, finish.Top, share);
    _vertices[index].Colour = {UnitByte(colour.R), UnitByte(colour.G), UnitByte(colour.B), UnitByte(colour.A)};
  }

  if (!_faceted) {
    for (std::size_t index = 0; index < shape.Faces.size(); index += 3) {
      AddFace(first + shape.Faces[index], first + shape.Faces[index + 1], first + shape.Faces[index + 2]);
    }
    return;
  }
  // A shared vertex holds one normal, so flat faces need three vertices of their own. The smooth
  // ones are taken back out and serve as the source; their swell is kept, so the outline stays
  // joined where the normals part.
  const std::vector<MeshVertex> smooth(_vertices.begin() + first, _vertices.end());
  _vertices.resize(first);
  for (std::size_t index = 0; index < shape.Faces.size(); index += 3) {
    std::array corners{smooth[shape.Faces[index]], smooth[shape.Faces[index + 1]], smooth[shape.Faces[index + 2]]};
    Vector3 normal =
        UnitOrZero(glm::cross(corners[1].Position - corners[0].Position, corners[2].Position - corners[0].Position));
    if (normal == Vector3(0)) continue;
    // Corners may come in either order, so the smooth normals decide which side is out.
    if (glm::dot(normal, corners[0].Normal + corners[1].Normal + corners[2].Normal) < 0) normal = -normal;
    for (MeshVertex& corner : corners) corner.Normal = normal;
    const auto next = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    AddFace(next, next + 1, next + 2);
  }
}

void MeshBuilder::AddFace(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const MeshVertex &va = _vertices[a], &vb = _vertices[b], &vc = _vertices[c];
  const Vector3 facing = glm::cross(vb.Position - va.Position, vc.Position - va.Position);
  // The cross product is twice the area long, so this drops triangles smaller than about 5e-8,
  // such as those collapsed at a pole.
  if (glm::dot(facing, facing) < 1e-14f) return;
  // Makes the winding agree with the normals, so shapes need not list their corners in a fixed
  // order.
  if (glm::dot(facing, va.Normal + vb.Normal + vc.Normal) < 0) std::swap(b, c);
  // The bitwise and is 255 just when all three alphas are; a single 254 makes the face
  // see-through.
  const bool isOpaque = (va.Colour[3] & vb.Colour[3] & vc.Colour[3]) == 255;
  auto& indices = !isOpaque ? _seeThroughFaces : _outlined ? _outlinedFaces : _plainFaces;
  indices.insert(indices.end(), {a, b, c});
}

}
