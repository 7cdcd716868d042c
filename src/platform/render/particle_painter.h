#pragma once

#include <vector>

#include "platform/render/gl_objects.h"
#include "platform/render/world_view.h"
#include "platform/scene/particles.h"

inline namespace Platform {

class TrailRenderer;

/// Draws every trail and particle of a scene in one call, over the meshes and hidden by those in front of them.
class ParticlePainter {
 public:
  /// From `ParticleAtlas::Texels`.
  explicit ParticlePainter(std::vector<std::uint8_t> atlasTexels);
  ParticlePainter(const ParticlePainter&) = delete;
  ~ParticlePainter();

  /// Makes the driver compile the shader, and draws nothing.
  void Rehearse();
  /// Notes what the scene shows in this frame.
  void Gather(const WorldObjects& world);
  /// Picks the part of it that is in the view, and tells where that will show.
  ScreenBounds Select(const WorldView& view);
  /// Draws what was picked, and returns the number of draw calls.
  int Paint(const WorldView& view);

 private:
  struct Corner {
    Vector3 Position;
    Vector2 Texture;
    Color Tint;
    float Additive;
  };

  void AddTrail(const TrailRenderer& trail);
  void AddParticle(const Particle& particle, const SceneObject& owner);
  void BindAtlas();

  GlProgram _program;
  GlGeometry _geometry;
  GLuint _atlas = 0;
  Vector3 _cameraRight{0}, _cameraUp{0}, _cameraForward{0};
  std::vector<const TrailRenderer*> _trails;
  std::vector<const ParticleSystem*> _systems;
  std::vector<Particle> _particles;
  std::vector<Corner> _corners;
  std::vector<std::uint32_t> _indices;
};

}
