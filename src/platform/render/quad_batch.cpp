/*
 * Collects coloured, masked quads, cuts them to the clip area and draws them in one call.
 * `SetClip` holds for the quads added after it, as `Add` cuts on the processor and stores only
 * what remains. So quads with different clips, even slanted ones, can share a batch. `Flush` draws
 * them in the order they were added and empties the batch. It binds no texture itself, so the
 * masks have to be bound by then.
 */
#include "platform/render/quad_batch.h"

#include <algorithm>

inline namespace Platform {
namespace {

// Positions count from the lower left: on a screen 800 wide, x 200 becomes -0.5.
constexpr std::string_view QuadVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 maskPoint;
layout(location = 2) in vec4 fillColor;
layout(location = 3) in vec4 outlineColor;
uniform vec2 screenSize;
out vec2 point;
out vec4 fill;
flat out vec4 outline;
void main() {
  point = maskPoint;
  fill = fillColor;
  outline = outlineColor;
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// The mask's channels are the shares of fill, white and outline, and the opacity. The white of a top edge is only as
// bright as the fill allows, so that a dark panel gets a faint one.
constexpr std::string_view QuadFragmentShader = R"(
uniform sampler2D masks;
in vec2 point;
in vec4 fill;
flat in vec4 outline;
out vec4 color;
void main() {
  vec4 mask = texture(masks, point);
  vec3 white = min(fill.rgb * 0.7 + max(fill.r, max(fill.g, fill.b)) * 0.9, fill.a);
  color = vec4(mask.r * fill.rgb + mask.g * white + mask.b * outline.rgb,
               mask.a * outline.a - (mask.r + mask.g) * (outline.a - fill.a));
})";

// The outline is copied, not mixed: the shader reads it flat, from a single corner of each
// triangle, so a quad's corners have to share it.
QuadBatch::Vertex VertexBetween(const QuadBatch::Vertex& a, const QuadBatch::Vertex& b, float t) {
  return {a.Position + (b.Position - a.Position) * t, a.Texture + (b.Texture - a.Texture) * t,
          a.Fill + (b.Fill - a.Fill) * t, a.Outline};
}

// Positive on the side the normal points to. Cutting uses only the sign and the ratio of two
// depths, so the normal needn't have length 1.
float DepthInside(const QuadBatch::Cut& cut, const QuadBatch::Vertex& vertex) {
  return (vertex.Position.x - cut.Point.x) * cut.Normal.x + (vertex.Position.y - cut.Point.y) * cut.Normal.y;
}

}

QuadBatch::QuadBatch()
    : _program(QuadVertexShader, QuadFragmentShader),
      _geometry(sizeof(Vertex), {{2, GL_FLOAT, offsetof(Vertex, Position)},
                                 {2, GL_FLOAT, offsetof(Vertex, Texture)},
                                 {4, GL_FLOAT, offsetof(Vertex, Fill)},
                                 {4, GL_FLOAT, offsetof(Vertex, Outline)}}) {}

void QuadBatch::SetClip(Rect clip, std::span<const Cut> cuts) {
  // The four sides of the rectangle with their normals pointing inwards. They replace all earlier
  // cuts.
  _cuts = {{clip.Min(), {1, 0}}, {clip.Min(), {0, 1}}, {clip.Max(), {-1, 0}}, {clip.Max(), {0, -1}}};
  _cuts.insert(_cuts.end(), cuts.begin(), cuts.end());
}

void QuadBatch::Add(const std::array<Vertex, 4>& corners) {
  _polygon.assign(corners.begin(), corners.end());
  for (const Cut& cut : _cuts) CutPolygon(cut);
  const auto first = static_cast<std::uint32_t>(_vertices.size());
  _vertices.insert(_vertices.end(), _polygon.begin(), _polygon.end());
  // A fan from the first corner, which works because a convex quad stays convex under straight
  // cuts. Five corners give three triangles; a quad cut away entirely gives none.
  for (std::uint32_t i = 2; i < _polygon.size(); ++i) {
    _indices.insert(_indices.end(), {first, first + i - 1, first + i});
  }
}

int QuadBatch::Flush(Vector2 screenSize) {
  if (_indices.empty()) return 0;
  _program.Use();
  _program.Set("screenSize", screenSize);
  // Without a depth test, later quads lie over earlier ones.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  _geometry.Upload(std::as_bytes(std::span(_vertices)), _indices, GL_STREAM_DRAW);
  _geometry.Draw(0, _indices.size());
  _vertices.clear();
  _indices.clear();
  return 1;
}

// Walks round the polygon, keeps the corners inside the cut and adds one wherever an edge crosses
// it.
void QuadBatch::CutPolygon(const Cut& cut) {
  const auto isInside = [&](const Vertex& vertex) { return DepthInside(cut, vertex) >= 0; };
  // Saves the copy when nothing is cut off. It also holds for an empty polygon, so the modulo
  // below never sees a size of 0.
  if (std::all_of(_polygon.begin(), _polygon.end(), isInside)) return;
  _remainder.clear();
  for (size_t i = 0; i < _polygon.size(); ++i) {
    const Vertex& from = _polygon[i];
    const Vertex& to = _polygon[(i + 1) % _polygon.size()];
    if (isInside(from)) _remainder.push_back(from);
    if (isInside(from) == isInside(to)) continue;
    const float depth = DepthInside(cut, from);
    // With depths of 30 and -10 the crossing lies at 30 / 40, three quarters of the way. One depth
    // is negative and the other isn't, so the difference can't be 0.
    _remainder.push_back(VertexBetween(from, to, depth / (depth - DepthInside(cut, to))));
  }
  // Swapping lets both vectors keep their memory for the next cut.
  _polygon.swap(_remainder);
}

}
