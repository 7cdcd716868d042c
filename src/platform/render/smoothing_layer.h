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

  /// From now on, drawing goes to the emptied layer in place of that part of the window.
  void Begin(Rect viewport);
  /// Lays the part that was drawn on over the window, in one draw call.
  void End(const ScreenBounds& drawn);

 private:
  void Resize(int width, int height);

  bool _isMultisampled;
  GlProgram _program;
  GlGeometry _quad;
  /// With one sample, drawing goes straight to the texture; else the samples are merged into it.
  GLuint _texture = 0, _textureFramebuffer = 0;
  GLuint _samples = 0, _samplesFramebuffer = 0;
  GLuint _depth = 0;
  int _width = 0, _height = 0;
  Rect _viewport;
  GLint _windowFramebuffer = 0;
};

}
