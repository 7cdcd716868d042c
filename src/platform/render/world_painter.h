#pragma once

#include <optional>
#include <utility>

#include "platform/render/mesh_painter.h"
#include "platform/render/particle_painter.h"
#include "platform/render/smoothing_layer.h"

inline namespace Platform {

class Scene;

/// Draws all of a scene that is not interface, in slabs of depth between which the canvases go.
class WorldPainter {
 public:
  /// With the particles' picture from `ParticleAtlas::Texels`.
  explicit WorldPainter(std::vector<std::uint8_t> particleTexels) : _particles(std::move(particleTexels)) {}

  /// Uses some of the shaders once, unseen: a driver finishes compiling one only then, which must not happen in a
  /// fight. It takes a few steps, each short enough for a frame that hardly anyone notices; returns whether any are
  /// left.
  bool RehearseNext(Rect viewport);

  /// Notes what the scene shows in this frame.
  void Gather(Scene& scene);
  /// Draws the part of it that is in the view, and returns the number of draw calls.
  int Paint(const WorldView& view, Rect viewport);

 private:
  /// In order. A layer's first use is the longest step, and the models and particles in it come apart from it.
  enum class ERehearsal {
    SampledLayer,
    SampledModels,
    SampledParticles,
    FilteredLayer,
    FilteredModels,
    FilteredParticles,
    Done
  };

  void Rehearse(SmoothingLayer& layer, Rect viewport, ERehearsal step);

  MeshPainter _meshes;
  ParticlePainter _particles;
  SmoothingLayer _sampledLayer{ESmoothing::Multisampling};
  /// For a software driver, which can afford the samples for a model on show but not for a whole arena.
  std::optional<SmoothingLayer> _filteredLayer;
  ERehearsal _rehearsals = ERehearsal::SampledLayer;
};

}
