/*
 * Lays out the points and faces of the basic shapes and passes them to `Add`. Spheres, domes,
 * capsules, cylinders, cones and lathed shapes come down to a profile of (radius, height) points
 * that `Revolve` turns about the y axis; boxes, tori, tubes and extrusions place their own points.
 * Shapes made of rings give each ring the same number of points, in the same order, so that
 * `JoinRings` can connect neighbours. Beside its normal, a point carries a swell direction, shared
 * across hard edges to keep the outline closed.
 */
#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>
#include <numeric>

#include "platform/core/spline.h"
#include "platform/scene/mesh_shape.h"

inline namespace Platform {
namespace {

/// Profile segments that meet at a sharper bend than this cosine keep a hard edge.
constexpr float SmoothBend = 0.55f;

Vector3 AnyPerpendicular(Vector3 axis) {
  // Near the z axis the cross product would shrink toward zero and could not be normalised, so x
  // is used there.
  return glm::normalize(glm::cross(axis, std::abs(axis.z) < 0.9f ? Vector3(0, 0, 1) : Vector3(1, 0, 0)));
}

/// The frame whose origin is `from` and whose y axis points at `to`.
Matrix FrameAlong(Vector3 from, Vector3 to) {
  // Two equal points give no direction to normalise, so the frame stands upright.
  const Vector3 y = from == to ? Vector3(0, 1, 0) : glm::normalize(to - from);
  const Vector3 x = AnyPerpendicular(y);
  return {Vector4(x, 0), Vector4(y, 0), Vector4(glm::cross(x, y), 0), Vector4(from, 1)};
}

/// Appends part of a circle about (0, height) to a profile; angles run from 0 at the bottom to a half turn at the top.
void AppendArc(std::vector<Vector2>& profile, float height, float radius, float from, float to, int steps) {
  for (int step = 0; step <= steps; ++step) {
    const float angle = glm::mix(from, to, static_cast<float>(step) / steps);
    const float reach = std::sin(angle);
    // The sine of a half turn is not quite 0 in floats. Snapping it puts the pole exactly on the
    // axis, which `Revolve` tests with `x == 0`.
    profile.emplace_back(reach < 1e-4f ? 0 : radius * reach, height - radius * std::cos(angle));
  }
}

// Twice the signed area of the triangle, positive when it runs anticlockwise: (0, 0), (1, 0), (0,
// 1) gives 1.
float Turning(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Cuts an anticlockwise polygon into triangles by clipping ears.
std::vector<std::uint32_t> Triangulate(const std::vector<Vector2>& polygon) {
  std::vector<std::uint32_t> left(polygon.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::uint32_t> triangles;
  // `misses` counts corners in a row that could not be clipped. A full round without an ear ends
  // the loop, so an outline that crosses itself may yield fewer triangles but cannot hang it.
  for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at = (at + 1) % left.size()) {
    const std::uint32_t a = left[(at + left.size() - 1) % left.size()], b = left[at], c = left[(at + 1) % left.size()];
    const auto inside = [&](std::uint32_t other) {
      const Vector2 point = polygon[other];
      return other != a && other != b && other != c && Turning(polygon[a], polygon[b], point) >= 0 &&
             Turning(polygon[b], polygon[c], point) >= 0 && Turning(polygon[c], polygon[a], point) >= 0;
    };
    // An ear must not bend inward nor hold another remaining corner, even on its border. A corner
    // on a straight line can pass; its flat triangle is dropped later by `AddFace`.
    if (Turning(polygon[a], polygon[b], polygon[c]) < 0 || std::any_of(left.begin(), left.end(), inside)) {
      ++misses;
      continue;
    }
    triangles.insert(triangles.end(), {a, b, c});
    left.erase(left.begin() + at);
    misses = 0;
  }
  return triangles;
}

TubeKnot KnotBetween(const std::vector<TubeKnot>& knots, int span, float t) {
  const auto knot = [&](int index) {
    // The end knots are repeated, so the first and last spans also have the four points the spline
    // takes.
    const TubeKnot& found = knots[std::clamp(index, 0, static_cast<int>(knots.size()) - 1)];
    return Vector4(found.At, found.Radius);
  };
  const Vector4 point = CatmullRom(knot(span - 1), knot(span), knot(span + 1), knot(span + 2), t);
  // The curve can swing below zero between a thick knot and a thin one.
  return {Vector3(point), std::max(point.w, 0.0f)};
}

}

void MeshBuilder::Box(const Finish& finish, Vector3 size, const Placement& placement, float rounding) {
  const Vector3 half = size / 2.0f;
  Shape shape;
  if (rounding <= 0) {
    for (int axis = 0; axis < 3; ++axis) {
      for (const float sign : {-1.0f, 1.0f}) {
        Vector3 normal(0), u(0), v(0);
        normal[axis] = sign;
        u[(axis + 1) % 3] = v[(axis + 2) % 3] = 1;
        // With axis 0 and sign 1 these are (1, -1, -1), (1, 1, -1), (1, 1, 1) and (1, -1, 1). They
        // serve as swell too: the three faces meeting at a corner share that diagonal.
        const std::array signs{normal - u - v, normal + u - v, normal + u + v, normal - u + v};
        shape.AddQuad({signs[0] * half, signs[1] * half, signs[2] * half, signs[3] * half}, signs, normal);
      }
    }
    return Add(finish, shape, placement.ToMatrix());
  }

  // A sphere cut into its eight octants, each pushed out to a corner.
  rounding = std::min({rounding, half.x, half.y, half.z});
  // An octant spans a quarter turn, so it gets a quarter of the sides: 20 sides make 5 steps.
  const int steps = std::max(1, SidesFor(rounding) / 4);
  // The centres of the rounded corners. As the rounding is at most the smallest half side, none
  // goes negative: a half size of 1 with 0.2 leaves 0.8.
  const Vector3 core = half - rounding;
  for (int hemisphere = 0; hemisphere < 2; ++hemisphere) {
    // Both hemispheres include the equator, one at `-core.y` and the other at `+core.y`; joining
    // these two rings makes the upright walls. Quarters likewise repeat their shared yaw, which
    // spans the flat parts between corners.
    for (int ring = 0; ring <= steps; ++ring) {
      const float pitch = (hemisphere + static_cast<float>(ring) / steps) * HalfTurn / 2;
      for (int quarter = 0; quarter < 4; ++quarter) {
        const Vector3 corner(quarter == 0 || quarter == 3 ? 1 : -1, hemisphere * 2 - 1, quarter < 2 ? 1 : -1);
        for (int side = 0; side <= steps; ++side) {
          const float yaw = (quarter + static_cast<float>(side) / steps) * HalfTurn / 2;
          const Vector3 normal(std::sin(pitch) * std::cos(yaw), -std::cos(pitch), std::sin(pitch) * std::sin(yaw));
          shape.Points.push_back({corner * core + normal * rounding, normal, normal});
        }
      }
    }
  }
  const auto quarter = static_cast<std::uint32_t>(steps + 1);
  shape.JoinRings(0, 4 * quarter);
  // In the first and last rings each quarter shrinks to a single point, so two triangles between
  // the four points close the bottom and the top.
  for (const std::uint32_t lid : {0u, static_cast<std::uint32_t>(shape.Points.size()) - 4 * quarter}) {
    shape.Faces.insert(shape.Faces.end(),
                       {lid, lid + quarter, lid + 2 * quarter, lid, lid + 2 * quarter, lid + 3 * quarter});
  }
  Add(finish, shape, placement.ToMatrix());
}

void MeshBuilder::Sphere(const Finish& finish, Vector3 centre, float radius) {
  Ellipsoid(finish, Vector3(radius), {centre});
}

void MeshBuilder::Ellipsoid(const Finish& finish, Vector3 radii, const Placement& placement) {
  Dome(finish, radii, placement, 180);
}

void MeshBuilder::Dome(const Finish& finish, Vector3 radii, const Placement& placement, float degrees) {
  // The radii go into the scale, so the profile can be a unit circle while the number of sides
  // follows the real size.
  const Vector3 scale = radii * placement.Scale;
  const int sides = SidesFor(std::max({scale.x, scale.y, scale.z}));
  const float start = HalfTurn - glm::radians(degrees);
  std::vector<Vector2> profile;
  // A point on the axis closes the underside. For 120 degrees the arc starts at 60, and the lid
  // lies at -cos(60) = -0.5.
  if (degrees < 180) profile.emplace_back(0, -std::cos(start));
  AppendArc(profile, 0, 1, start, HalfTurn, std::max(2, static_cast<int>(std::ceil((sides + 1) * degrees / 360))));
  Revolve(finish, profile, Placement{placement.At, placement.Turn, scale}.ToMatrix(), sides);
}

void MeshBuilder::Capsule(const Finish& finish, Vector3 from, Vector3 to, float radius) {
  Capsule(finish, from, to, radius, radius);
}

void MeshBuilder::Capsule(const Finish& finish, Vector3 from, Vector3 to, float fromRadius, float toRadius) {
  const int sides = SidesFor(std::max(fromRadius, toRadius));
  const int steps = std::max(2, sides / 4);
  std::vector<Vector2> profile;
  AppendArc(profile, 0, fromRadius, 0, HalfTurn / 2, steps);
  // The wall is the segment from the end of the first arc to the start of this one. If both ends
  // coincide and the radii match, `Revolve` drops the repeated point.
  AppendArc(profile, glm::distance(from, to), toRadius, HalfTurn / 2, HalfTurn, steps);
  Revolve(finish, profile, FrameAlong(from, to), sides);
}

void MeshBuilder::Cylinder(const Finish& finish, Vector3 from, Vector3 to, float radius) {
  Cylinder(finish, from, to, radius, radius);
}

void MeshBuilder::Cylinder(const Finish& finish, Vector3 from, Vector3 to, float fromRadius, float toRadius) {
  const float length = glm::distance(from, to);
  // The points on the axis close the ends, and the sharp bends at the rims make `Revolve` keep
  // hard edges. For a cone the last two points are equal and merge into the tip.
  Revolve(finish, {{0, 0}, {fromRadius, 0}, {toRadius, length}, {0, length}}, FrameAlong(from, to),
          SidesFor(std::max(fromRadius, toRadius)));
}

void MeshBuilder::Cone(const Finish& finish, Vector3 base, Vector3 tip, float radius) {
  Cylinder(finish, base, tip, radius, 0);
}

void MeshBuilder::Torus(const Finish& finish, float radius, float thickness, const Placement& placement,
                        float degrees) {
  // A part of a ring gets its share of the segments: of 24, 90 degrees takes 6.
  const int rings = std::max(3, static_cast<int>(std::ceil(SidesFor(radius + thickness) * degrees / 360)));
  const int sides = std::max(4, SidesFor(thickness) - 1);
  Shape shape;
  // One more ring than there are segments; at 360 degrees the last lies on the first and closes
  // the loop.
  for (int ring = 0; ring <= rings; ++ring) {
    const float yaw = glm::radians(degrees) * (static_cast<float>(ring) / rings - 0.5f);
    const Vector3 out(std::sin(yaw), 0, std::cos(yaw));
    for (int side = 0; side < sides; ++side) {
      const float angle = 2 * HalfTurn * side / sides;
      const Vector3 normal = out * std::cos(angle) + Vector3(0, std::sin(angle), 0);
      shape.Points.push_back({out * radius + normal * thickness, normal, normal});
    }
  }
  shape.JoinRings(0, sides);
  Add(finish, shape, placement.ToMatrix());
}

void MeshBuilder::Lathe(const Finish& finish, const std::vector<Vector2>& profile, const Placement& placement) {
  float widest = 0;
  for (const Vector2& point : profile) widest = std::max(widest, point.x);
  // Height does not widen the shape, so the y scale is left out.
  Revolve(finish, profile, placement.ToMatrix(), SidesFor(widest * std::max(placement.Scale.x, placement.Scale.z)));
}

void MeshBuilder::Tube(const Finish& finish, const std::vector<TubeKnot>& knots) {
  const int steps = knots.size() > 2 ? std::max(1, static_cast<int>(2.4f * _detail)) : 1;
  std::vector<TubeKnot> line;
  float widest = 0;
  for (int span = 0; span + 1 < static_cast<int>(knots.size()); ++span) {
    // Each span leaves out its end point, which the next span starts with; the last knot is added
    // after the loop.
    for (int step = 0; step < steps; ++step) line.push_back(KnotBetween(knots, span, static_cast<float>(step) / steps));
  }
  line.push_back(knots.back());
  for (const TubeKnot& knot : line) widest = std::max(widest, knot.Radius);

  const int sides = SidesFor(widest);
  Shape shape;
  // Needs at least two knots, the first two points of the line apart, or there is no direction to
  // normalise.
  Vector3 across = AnyPerpendicular(glm::normalize(line[1].At - line[0].At));
  for (std::size_t index = 0; index < line.size(); ++index) {
    const TubeKnot& knot = line[index];
    const Vector3 along =
        glm::normalize(line[std::min(index + 1, line.size() - 1)].At - line[index ? index - 1 : 0].At);
    // Carrying the previous direction along and removing its part along the curve keeps
    // neighbouring rings from twisting against each other, as a fresh perpendicular at each point
    // could.
    across = glm::normalize(across - along * glm::dot(across, along));
    const auto close = [&](Vector3 outward) {
      // The end is a ring with all its points in one place, 0.6 of the radius beyond the knot, so
      // it joins like any other ring and forms a blunt tip.
      shape.Points.insert(shape.Points.end(), sides, {knot.At + outward * knot.Radius * 0.6f, outward, outward});
    };
    if (index == 0) close(-along);
    for (int side = 0; side < sides; ++side) {
      const float angle = 2 * HalfTurn * side / sides;
      const Vector3 normal = across * std::cos(angle) + glm::cross(along, across) * std::sin(angle);
      shape.Points.push_back({knot.At + normal * knot.Radius, normal, normal});
    }
    if (index + 1 == line.size()) close(along);
  }
  shape.JoinRings(0, sides);
  Add(finish, shape, Matrix(1));
}

void MeshBuilder::Extrude(const Finish& finish, const std::vector<Vector2>& outline, float depth,
                          const Placement& placement, float bevel) {
  std::vector<Vector2> rim = outline;
  const std::size_t count = rim.size();
  float area = 0;
  for (std::size_t index = 0; index < count; ++index) area += Turning({0, 0}, rim[index], rim[(index + 1) % count]);
  // The sum is twice the signed area, negative for a clockwise outline. `Triangulate` and
  // `edgeNormal` both need it anticlockwise.
  if (area < 0) std::reverse(rim.begin(), rim.end());

  const auto edgeNormal = [&](std::size_t index) {
    const Vector2 edge = UnitOrZero(rim[(index + 1) % count] - rim[index % count]);
    // Outside lies to the right of an anticlockwise edge: a bottom edge along (1, 0) gives (0,
    // -1).
    return Vector2(edge.y, -edge.x);
  };
  std::vector<Vector2> outward(count), face(count);
  for (std::size_t index = 0; index < count; ++index) {
    // Adding `count` before subtracting 1 keeps the unsigned index from wrapping at 0.
    outward[index] = UnitOrZero(edgeNormal(index + count - 1) + edgeNormal(index));
    // Dividing by the cosine insets the edges evenly: a right-angled corner moves 1.41 times the
    // bevel. The floor of 0.4 holds sharp points to 2.5 times.
    face[index] = rim[index] - outward[index] * bevel / std::max(0.4f, glm::dot(outward[index], edgeNormal(index)));
  }

  Shape shape;
  // The inset faces have the rim's corners in the same order, so one set of triangles serves both.
  const std::vector<std::uint32_t> triangles = Triangulate(rim);
  for (const float sign : {-1.0f, 1.0f}) {
    const auto first = static_cast<std::uint32_t>(shape.Points.size());
    for (std::size_t index = 0; index < count; ++index) {
      shape.Points.push_back({{face[index], sign * depth / 2}, {0, 0, sign}, {outward[index], sign}});
    }
    for (const std::uint32_t index : triangles) shape.Faces.push_back(first + index);
    if (bevel <= 0 && sign > 0) break;
    // Without a bevel one wall joins the two faces; with one, each face slopes to the rim in the middle.
    const float rimSign = bevel > 0 ? 0 : -sign;
    for (std::size_t a = 0; a < count; ++a) {
      const std::size_t b = (a + 1) % count;
      // A slope goes `bevel` outward over half the depth, so its normal swaps the two: depth 0.4
      // and bevel 0.1 give 0.2 outward and 0.1 along z. `Add` brings it to unit length.
      shape.AddQuad({{{face[a], sign * depth / 2},
                      {face[b], sign * depth / 2},
                      {rim[b], rimSign * depth / 2},
                      {rim[a], rimSign * depth / 2}}},
                    {{{outward[a], sign}, {outward[b], sign}, {outward[b], rimSign}, {outward[a], rimSign}}},
                    {edgeNormal(a) * depth / 2.0f, sign * bevel});
    }
  }
  Add(finish, shape, placement.ToMatrix());
}

void MeshBuilder::Revolve(const Finish& finish, const std::vector<Vector2>& profile, const Matrix& matrix, int sides) {
  std::vector<Vector2> line = profile;
  // A repeated point would make a segment without a length, and so without a normal.
  line.erase(std::unique(line.begin(), line.end()), line.end());
  const auto segmentNormal = [&](std::size_t index) {
    const Vector2 edge = UnitOrZero(line[index + 1] - line[index]);
    // For a profile listed from the bottom up this points away from the axis: a wall rising along
    // (0, 1) gives (1, 0).
    return Vector2(edge.y, -edge.x);
  };
  std::vector<Vector2> around(sides);
  for (int side = 0; side < sides; ++side) {
    around[side] = {std::sin(2 * HalfTurn * side / sides), std::cos(2 * HalfTurn * side / sides)};
  }

  Shape shape;
  for (std::size_t index = 0; index < line.size(); ++index) {
    const Vector2 below = segmentNormal(index ? index - 1 : 0);
    // The two ends have one neighbouring segment and use it for both sides, so the profile needs
    // at least two distinct points.
    const Vector2 above = segmentNormal(std::min(index, line.size() - 2));
    const bool onAxis = line[index].x == 0;
    const Vector2 mean = UnitOrZero(below + above);
    // The points at a pole share one place; a sideways swell would pull them apart and open the
    // outline.
    const Vector2 swell = onAxis ? Vector2(0, mean.y) : mean;
    const auto addRing = [&](Vector2 normal) {
      for (const Vector2 out : around) {
        const auto turn = [&](Vector2 point) { return Vector3(out.x * point.x, point.y, out.y * point.x); };
        shape.Points.push_back({turn(line[index]), turn(normal), turn(swell)});
      }
    };
    // A bend of more than about 57 degrees gets two rings in the same place with different
    // normals. At a cylinder's rim the normals (0, -1) and (1, 0) give 0, so the edge stays hard.
    if (glm::dot(below, above) < SmoothBend) {
      addRing(below);
      addRing(above);
    } else {
      // A sphere's pole is nearly level and takes one straight normal. The tip of a steep cone
      // keeps slanted normals, so its sides shade evenly up to the point.
      const bool roundPole = onAxis && std::abs(mean.y) > 0.85f;
      addRing(roundPole ? swell : mean);
    }
  }
  shape.JoinRings(0, sides);
  Add(finish, shape, matrix);
}

}
