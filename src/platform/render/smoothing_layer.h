#pragma once

#include "platform/render/gl_objects.h"
#include "platform/render/world_view.h"

inline namespace Platform {

enum class ESmoothing {
  /// Four samples a pixel.
  Multisampling,
  /// One sample, blended along the edges afterwards: a little rougher, and half the work for a software driver.
  EdgeFilter,
};

/// A clear sheet with a depth buffer, on which models and particles are drawn before it is laid over the picture with
/// smoothed edges. The interface stays out of it: its masks have soft edges of their own.
class SmoothingLayer {
 public:
  explicit SmoothingLayer(ESmoothing smoothing);
  SmoothingLayer(const SmoothingLayer&) = delete;
  ~SmoothingLayer();

  /// From now on, what is drawn within those bounds of the viewport goes to the emptied layer.
  void Begin(Rect viewport, const ScreenBounds& bounds);
  /// Lays the layer over the window, in one draw call.
  void End();

 private:
  void Allocate(glm::ivec2 size);

  bool _isMultisampled;
  GlProgram _program;
  GlGeometry _quad;
  /// With one sample, drawing goes straight to the texture; else the samples are merged into it.
  GLuint _texture = 0, _textureFramebuffer = 0;
  GLuint _samples = 0, _samplesFramebuffer = 0;
  GLuint _depth = 0;
  /// It grows to the largest area so far, whose lower left part the smaller ones use.
  glm::ivec2 _capacity{0};
  Rect _viewport;
  /// In pixels of the viewport.
  glm::ivec2 _corner{0}, _size{0};
  GLint _windowFramebuffer = 0;
};

}
