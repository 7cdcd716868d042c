/*
 * Turns trails and particles into textured quads that face the camera, the ground, their flight or
 * their object, and draws them in one call. In each frame `Gather` finds the trails and systems,
 * `Select` builds the corners and indices of those in view, and `Paint` uploads and draws them, so
 * the calls have to come in that order. Nothing is written to the depth buffer, so the order of
 * the indices decides what lies on top: trails first, then the systems from far to near. The
 * constructor uploads the atlas with its smaller levels.
 */
#include "platform/render/particle_painter.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/numbers.h"
#include "platform/render/particle_atlas.h"
#include "platform/scene/trail.h"

inline namespace Platform {
namespace {

constexpr std::string_view ParticleVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 place;
layout(location = 2) in vec4 colour;
layout(location = 3) in float additive;
uniform mat4 viewProjection;
out vec3 placeOpaque;
out vec4 tint;
void main() {
  placeOpaque = vec3(place, 1.0 - additive);
  tint = colour;
  gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// With premultiplied colours, a particle that covers and one that adds light differ only in the alpha they write.
constexpr std::string_view ParticleFragmentShader = R"(
uniform sampler2D atlas;
in vec3 placeOpaque;
in vec4 tint;
out vec4 pixel;
void main() {
  vec2 coverTone = texture(atlas, placeOpaque.xy).rg;
  float tone = 2.0 * coverTone.y;
  vec3 colour = mix(tint.rgb * min(tone, 1.0), vec3(1.0), max(tone - 1.0, 0.0));
  pixel = vec4(colour, placeOpaque.z) * (coverTone.x * tint.a);
}
)";

/// Each texel of two channels the mean of four, rounded, as a driver makes the next level of a texture.
std::vector<std::uint8_t> HalvedTexels(const std::vector<std::uint8_t>& texels, int width, int height) {
  constexpr int Channels = 2;
  // The two channels of a texel lie side by side, and rows follow each other without padding.
  const auto at = [&](int x, int y, int channel) { return int{texels[(y * width + x) * Channels + channel]}; };
  std::vector<std::uint8_t> halved;
  halved.reserve(texels.size() / 4);
  // An odd last row or column would be left out; the atlas sizes used here stay even at each step.
  for (int y = 0; y + 1 < height; y += 2) {
    for (int x = 0; x + 1 < width; x += 2) {
      for (int channel = 0; channel < Channels; ++channel) {
        const int sum = at(x, y, channel) + at(x + 1, y, channel) + at(x, y + 1, channel) + at(x + 1, y + 1, channel);
        // Adding 2 before the division rounds to the nearest: a sum of 7 gives 2, not 1.
        halved.push_back(static_cast<std::uint8_t>((sum + 2) / 4));
      }
    }
  }
  return halved;
}

}

ParticlePainter::ParticlePainter(std::vector<std::uint8_t> atlasTexels)
    : _program(ParticleVertexShader, ParticleFragmentShader),
      _geometry(sizeof(Corner), {{3, GL_FLOAT, offsetof(Corner, Position)},
                                 {2, GL_FLOAT, offsetof(Corner, Texture)},
                                 {4, GL_FLOAT, offsetof(Corner, Tint)},
                                 {1, GL_FLOAT, offsetof(Corner, Additive)}}) {
  // Smaller levels would mix neighbouring shapes.
  constexpr int SmallestLevel = 3;
  glGenTextures(1, &_atlas);
  // The texture calls below act on whatever is bound, so this has to come first.
  BindAtlas();
  std::vector<std::uint8_t> texels = std::move(atlasTexels);
  int width = ParticleAtlas::Width, height = ParticleAtlas::Height;
  // Expects two bytes for each texel of the whole atlas. Rows are 1280 bytes long here and 160 at
  // the last level, so they also fit OpenGL's default row alignment of four.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, width, height, 0, GL_RG, GL_UNSIGNED_BYTE, texels.data());
  // The smaller levels are made here: a software driver would build shaders to make them, which takes far longer.
  for (int level = 1; level <= SmallestLevel; ++level) {
    texels = HalvedTexels(texels, width, height);
    width /= 2;
    height /= 2;
    glTexImage2D(GL_TEXTURE_2D, level, GL_RG8, width, height, 0, GL_RG, GL_UNSIGNED_BYTE, texels.data());
  }
  // Without this limit the texture would count as incomplete, as the levels down to a single texel
  // are not there.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, SmallestLevel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

ParticlePainter::~ParticlePainter() { glDeleteTextures(1, &_atlas); }

// Three indices to the same corner make a triangle without area: `Paint` doesn't return early, yet
// no pixel changes. The next `Select` clears them.
void ParticlePainter::Rehearse() {
  _corners.assign(1, {});
  _indices.assign(3, 0);
  Paint({});
}

// Keeps bare pointers, so the trails and systems have to live until `Select` has run.
void ParticlePainter::Gather(const WorldObjects& world) {
  _trails = world.Find<TrailRenderer>();
  _systems = world.Find<ParticleSystem>();
}

ScreenBounds ParticlePainter::Select(const WorldView& view) {
  // The rows of a view matrix are the camera's axes in the world. Transposing turns them into
  // columns that can be read out directly.
  const Matrix axes = glm::transpose(view.View);
  _cameraRight = axes[0];
  _cameraUp = axes[1];
  _cameraForward = axes[2];
  _corners.clear();
  _indices.clear();

  for (const TrailRenderer* trail : _trails) {
    // Only the object's own position is tested, not the points of the trail.
    if (view.Holds(trail->Object().Position())) AddTrail(*trail);
  }
  // What is drawn later blends over what came before, so the farthest system goes first. Systems
  // at equal distance keep their order. Particles within a system are not sorted.
  std::stable_sort(_systems.begin(), _systems.end(), [&view](const ParticleSystem* a, const ParticleSystem* b) {
    return view.DistanceTo(a->Object().Position()) > view.DistanceTo(b->Object().Position());
  });
  for (const ParticleSystem* system : _systems) {
    if (!view.Holds(system->Object().Position())) continue;
    _particles.clear();
    system->Collect(_particles);
    for (const Particle& particle : _particles) AddParticle(particle, system->Object());
  }

  ScreenBounds bounds;
  // These are clip coordinates, not yet divided by their fourth component.
  for (const Corner& corner : _corners) bounds.Include(view.ViewProjection * Vector4(corner.Position, 1));
  return bounds;
}

int ParticlePainter::Paint(const WorldView& view) {
  if (_indices.empty()) return 0;
  _program.Use();
  _program.Set("viewProjection", view.ViewProjection);
  BindAtlas();
  // Particles are tested against the depth of the meshes but leave none themselves, or the clear
  // parts of one quad would hide those behind it. Culling is off because ground and object quads
  // can show their backs. These states stay set on return.
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // At half cover, a plain particle writes alpha 0.5 and keeps half of the background; an additive
  // one writes 0 and keeps it all.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  _geometry.Upload(std::as_bytes(std::span(_corners)), _indices, GL_STREAM_DRAW);
  _geometry.Draw(0, _indices.size());
  return 1;
}

// Builds a strip with two corners at each point. It narrows and fades as the points age, and a
// single point gives nothing to draw.
void ParticlePainter::AddTrail(const TrailRenderer& trail) {
  const std::vector<TrailRenderer::Point>& points = trail.Points();
  if (points.size() < 2) return;
  // The line across the middle of the disc: a white core between coloured edges.
  const Rect cell = ParticleAtlas::CellOf(EParticleShape::Disc);
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The direction at a point runs from its neighbour before to the one after. At either end the
    // point itself stands in for the missing one.
    const Vector3 along = points[std::min(i + 1, points.size() - 1)].Position - points[i > 0 ? i - 1 : 0].Position;
    const float worn = Clamp01(points[i].Age / trail.Look.Seconds);
    // At right angles to both the trail and the view direction, so the strip turns its flat side
    // to the camera.
    const Vector3 across = Normalized(glm::cross(along, _cameraForward)) * (trail.Look.Width * (1 - worn) / 2);
    Color tint = Mix(trail.Look.Head, trail.Look.Tail, worn);
    // The opacity falls more slowly than the width: half worn, a point keeps 0.75 of the one and
    // half of the other.
    tint.A *= 1 - worn * worn;

    const auto left = static_cast<std::uint32_t>(_corners.size());
    _corners.push_back({points[i].Position - across, {cell.X, cell.Center().y}, tint, 0});
    _corners.push_back({points[i].Position + across, {cell.Max().x, cell.Center().y}, tint, 0});
    // Two triangles join this pair of corners to the pair before. The first point has none before
    // it.
    if (i > 0) _indices.insert(_indices.end(), {left - 2, left - 1, left, left, left - 1, left + 1});
  }
}

// Picks two axes for the quad by its facing, turns them by the particle's angle and adds four
// corners.
void ParticlePainter::AddParticle(const Particle& particle, const SceneObject& owner) {
  const Emitter& source = particle.Source;
  Vector3 right = _cameraRight, up = _cameraUp;
  float angle = glm::radians(particle.Angle);
  switch (source.Facing) {
    case EParticleFacing::Camera: break;
    case EParticleFacing::Flight:
      // The turn that brings the upward axis onto the flight as the camera sees it. Flight
      // straight to the right gives -90 degrees, which points the height to the right. The
      // particle's own angle is added to it.
      angle += std::atan2(-glm::dot(particle.Velocity, right), glm::dot(particle.Velocity, up));
      break;
    case EParticleFacing::Ground:
      right = Axis::Right;
      up = Axis::Forward;
      break;
    case EParticleFacing::Object:
      right = owner.Rotation() * Axis::Right;
      up = owner.Rotation() * Axis::Up;
      break;
  }
  const Vector3 width = (right * std::cos(angle) + up * std::sin(angle)) * particle.Size;
  // Only the height is stretched, so a stretched particle in flight grows longer along its path.
  const Vector3 height = (up * std::cos(angle) - right * std::sin(angle)) * (particle.Size * source.Stretch);
  // The shift runs along the view axis, so it changes the depth and not the place across the view.
  const Vector3 centre = particle.Position - _cameraForward * particle.Lift;
  const Rect cell = ParticleAtlas::CellOf(source.Shape);

  const auto first = static_cast<std::uint32_t>(_corners.size());
  // The corners go round the quad, so that the triangles 0, 1, 2 and 0, 2, 3 cover it.
  for (const Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
    _corners.push_back({centre + width * (corner.x - 0.5f) + height * (corner.y - 0.5f),
                        cell.Min() + cell.Size() * corner, particle.Tint, source.Additive});
  }
  _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void ParticlePainter::BindAtlas() {
  // The sampler `atlas` is not set in `Paint`; a sampler reads unit 0 by default.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _atlas);
}

}
