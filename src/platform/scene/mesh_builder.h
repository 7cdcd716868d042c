#pragma once

#include <functional>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/scene/mesh.h"

inline namespace Platform {

/// The surface of a shape. A colour or an 0xRRGGBB number converts to a matt one.
struct Finish {
  Finish(Color colour) : Top(colour), Bottom(colour) {}
  Finish(std::uint32_t rgb) : Finish(Rgb(rgb)) {}
  /// Shades from the shape's highest point to its lowest.
  Finish(Color top, Color bottom) : Top(top), Bottom(bottom) {}
  Finish(std::uint32_t top, std::uint32_t bottom) : Finish(Rgb(top), Rgb(bottom)) {}

  /// At 1 the surface shows its own colour whatever the light.
  Finish Glowing(float glow = 1) const;
  Finish Shiny(float shine = 1) const;
  Finish SeeThrough(float alpha) const;

  Color Top;
  Color Bottom;
  float Glow = 0;
  float Shine = 0;
};

/// Where a shape goes: scaled, then turned by Euler angles in degrees, then moved.
struct Placement {
  Vector3 At{0};
  Vector3 Turn{0};
  Vector3 Scale{1};

  Matrix ToMatrix() const;
};

/// A point on the centre line of a tube.
struct TubeKnot {
  Vector3 At;
  float Radius;
};

/// Puts a mesh together from simple shapes. Round shapes get as many sides as their size deserves.
class MeshBuilder {
 public:
  /// `detail` scales the number of sides of round shapes.
  explicit MeshBuilder(float detail = 1) : _detail(detail) {}

  /// A box of the given full size, its edges rounded by a radius.
  void Box(const Finish& finish, Vector3 size, const Placement& placement = {}, float rounding = 0);
  void Sphere(const Finish& finish, Vector3 centre, float radius);
  void Ellipsoid(const Finish& finish, Vector3 radii, const Placement& placement = {});
  /// The top of an ellipsoid, down to `degrees` from its pole and closed underneath.
  void Dome(const Finish& finish, Vector3 radii, const Placement& placement = {}, float degrees = 90);
  void Capsule(const Finish& finish, Vector3 from, Vector3 to, float radius);
  void Capsule(const Finish& finish, Vector3 from, Vector3 to, float fromRadius, float toRadius);
  void Cylinder(const Finish& finish, Vector3 from, Vector3 to, float radius);
  void Cylinder(const Finish& finish, Vector3 from, Vector3 to, float fromRadius, float toRadius);
  void Cone(const Finish& finish, Vector3 base, Vector3 tip, float radius);
  /// A ring lying in the xz plane; a part of one is centred on +z.
  void Torus(const Finish& finish, float radius, float thickness, const Placement& placement = {}, float degrees = 360);
  /// Turns a profile of (radius, height) points, listed from the bottom up, about the y axis. Sharp bends stay sharp.
  void Lathe(const Finish& finish, const std::vector<Vector2>& profile, const Placement& placement = {});
  /// A smooth curve through the knots, with closed ends: horns, tails, roots.
  void Tube(const Finish& finish, const std::vector<TubeKnot>& knots);
  /// An outline in the xy plane, convex or not, given a depth along z. A bevel sharpens its rim to an edge.
  void Extrude(const Finish& finish, const std::vector<Vector2>& outline, float depth, const Placement& placement = {},
               float bevel = 0);
  /// One face with a colour per corner, seen from the side on which the corners run clockwise.
  void Triangle(const std::array<Vector3, 3>& corners, const std::array<Color, 3>& colours, float glow = 0);
  /// An unlit disc in the xz plane that fades out toward its rim: a shadow or a pool of light.
  void SoftDisc(Color colour, float radius, const Placement& placement = {});
  /// A copy of a finished mesh, which is much quicker than building it again.
  void Append(const Mesh& mesh, const Placement& placement = {});

  /// Runs `build` with everything it adds placed relative to `placement`.
  void Within(const Placement& placement, const std::function<void()>& build);
  /// Runs `build` twice, the second time mirrored in x.
  void Mirrored(const std::function<void()>& build);

  /// Where shapes are being placed, and the way to come back there later.
  const Matrix& Frame() const { return _frame; }
  void InFrame(const Matrix& frame, const std::function<void()>& build);

  /// The bone that moves the shapes added from now on.
  void SetBone(int bone) { _bone = bone; }
  /// A fixed number of sides for round shapes from now on; 0 goes back to choosing by size.
  void SetSides(int sides) { _sides = sides; }
  /// Flat faces in place of smooth shading from now on.
  void SetFaceted(bool faceted) { _faceted = faceted; }
  /// Whether the shapes added from now on get a share of the mesh's outline; small details look cleaner without.
  void SetOutlined(bool outlined) { _outlined = outlined; }
  bool Outlined() const { return _outlined; }
  float Detail() const { return _detail; }

  SharedMesh Build() const;

 private:
  struct Shape;

  int SidesFor(float radius) const;
  void Revolve(const Finish& finish, const std::vector<Vector2>& profile, const Matrix& matrix, int sides);
  void Add(const Finish& finish, const Shape& shape, const Matrix& matrix);
  void AddFace(std::uint32_t a, std::uint32_t b, std::uint32_t c);

  float _detail;
  Matrix _frame{1};
  int _bone = 0;
  int _sides = 0;
  bool _faceted = false;
  bool _outlined = true;
  std::vector<MeshVertex> _vertices;
  std::vector<std::uint32_t> _outlinedFaces;
  std::vector<std::uint32_t> _plainFaces;
  std::vector<std::uint32_t> _seeThroughFaces;
};

}
