#pragma once

#include <array>
#include <vector>

#include "platform/render/gl_objects.h"

inline namespace Platform {

/// Gathers quads of the bound mask texture and draws them in one call. It clips them itself, so that neither a scroll
/// view nor a partly filled image costs another call.
class QuadBatch {
 public:
  struct Vertex {
    /// In screen pixels, and in fractions of the texture.
    Vector2 Position;
    Vector2 Texture;
    /// Both premultiplied. The outline's alpha is also the shadow's.
    Vector4 Fill;
    Vector4 Outline;
  };

  /// Keeps the side of a line that its normal points to.
  struct Cut {
    Vector2 Point;
    Vector2 Normal;
  };

  QuadBatch();

  /// Applies to the quads added from now on.
  void SetClip(Rect clip, std::span<const Cut> cuts = {});
  /// The corners go round in either direction.
  void Add(const std::array<Vertex, 4>& corners);
  /// Returns the number of draw calls it took.
  int Flush(Vector2 screenSize);

 private:
  void CutPolygon(const Cut& cut);

  GlProgram _program;
  GlGeometry _geometry;
  std::vector<Cut> _cuts;
  std::vector<Vertex> _polygon;
  std::vector<Vertex> _remainder;
  std::vector<Vertex> _vertices;
  std::vector<std::uint32_t> _indices;
};

}
