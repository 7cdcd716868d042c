/*
 * Redirects drawing to an offscreen framebuffer in `Begin` and blends the result over the former
 * one in `End`. With multisampling, the samples are merged into the texture, which is then copied
 * as it is; otherwise the texture is drawn to directly and its edges are smoothed by the shader of
 * the final quad. `End` relies on the viewport, area and framebuffer that `Begin` noted, so the
 * two must be called in pairs. Only the part of the picture within the bounds is handled, in
 * buffers that grow but never shrink.
 */
#include "platform/render/smoothing_layer.h"

#include <array>

inline namespace Platform {
namespace {

constexpr int EdgeSamples = 4;
/// Smoothing carries a colour into the next pixel.
constexpr float FringePixels = 2;
/// A model's bounds change with its pose, and the buffers should not follow each pixel of that. No multiple of
/// this is a power of two, for which a software driver would compile the shaders once more.
constexpr int CapacityStep = 48;
constexpr std::array<std::uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};

// At the centre of a pixel `texel` ends in .5, so that cutting off the fraction gives exactly the
// texel under it.
constexpr std::string_view LayerVertexShader = R"(
layout(location = 0) in vec2 position;
uniform vec2 size;
out vec2 texel;
void main() {
  texel = position * size;
  gl_Position = vec4(position * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view LayerCopyShader = R"(
uniform sampler2D layer;
in vec2 texel;
out vec4 pixel;
void main() { pixel = texelFetch(layer, ivec2(texel), 0); }
)";

// Mixes a pixel with those of its four neighbours that lie along the edge through it, which rounds the steps off and
// keeps the edge itself crisp. Whole texels only: a software driver pays threefold for a filtered one.
constexpr std::string_view EdgeFilterShader = R"(
uniform sampler2D layer;
uniform vec2 size;
in vec2 texel;
out vec4 pixel;
vec4 At(float x, float y) { return texelFetch(layer, ivec2(clamp(texel + vec2(x, y), vec2(0.0), size - 0.5)), 0); }
float Contrast(vec4 a, vec4 b) { return abs(dot(a - b, vec4(0.3, 0.55, 0.15, 0.5))) + 0.002; }
void main() {
  vec4 left = At(-1.0, 0.0), right = At(1.0, 0.0), below = At(0.0, -1.0), above = At(0.0, 1.0);
  float across = Contrast(left, right);
  float upright = across / (across + Contrast(below, above));
  pixel = mix(At(0.0, 0.0), 0.5 * mix(left + right, below + above, upright), 0.5);
})";

void SetViewport(glm::ivec2 corner, glm::ivec2 size) { glViewport(corner.x, corner.y, size.x, size.y); }

}

// `_isMultisampled` must stay declared before `_program`, whose shader is chosen by it.
SmoothingLayer::SmoothingLayer(ESmoothing smoothing)
    : _isMultisampled(smoothing == ESmoothing::Multisampling),
      _program(LayerVertexShader, _isMultisampled ? LayerCopyShader : EdgeFilterShader),
      _quad(sizeof(Vector2), {{2, GL_FLOAT, 0}}) {
  const std::array<Vector2, 4> corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  _quad.Upload(std::as_bytes(std::span(corners)), QuadIndices, GL_STATIC_DRAW);
  // These are only names; storage follows in `Allocate`, at the first `Begin`.
  glGenTextures(1, &_texture);
  glGenFramebuffers(1, &_textureFramebuffer);
  glGenRenderbuffers(1, &_samples);
  glGenFramebuffers(1, &_samplesFramebuffer);
  glGenRenderbuffers(1, &_depth);
}

SmoothingLayer::~SmoothingLayer() {
  glDeleteTextures(1, &_texture);
  glDeleteFramebuffers(1, &_textureFramebuffer);
  glDeleteRenderbuffers(1, &_samples);
  glDeleteFramebuffers(1, &_samplesFramebuffer);
  glDeleteRenderbuffers(1, &_depth);
}

void SmoothingLayer::Begin(Rect viewport, const ScreenBounds& bounds) {
  // Goes from -1..1 to whole pixels. In a viewport 800 wide, bounds from -0.5 to 0.5 give 200 - 2
  // = 198 and 600 + 3 = 603, an area 405 wide. The extra pixel at the upper end makes up for the
  // fraction that is cut off.
  const auto pixelAt = [&](Vector2 point, float outward) {
    return glm::ivec2(glm::clamp((point + 1.0f) / 2.0f * viewport.Size() + outward, Vector2(0), viewport.Size()));
  };
  _viewport = viewport;
  _corner = pixelAt(bounds.Min, -FringePixels);
  _size = pixelAt(bounds.Max, FringePixels + 1) - _corner;
  // Must be asked before `Allocate`, which binds other framebuffers.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_windowFramebuffer);
  // Each side grows on its own, rounded up to the step: 405 becomes 452 / 48 * 48 = 432.
  if (const glm::ivec2 needed = glm::max(_capacity, _size); needed != _capacity) {
    Allocate((needed + CapacityStep - 1) / CapacityStep * CapacityStep);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _isMultisampled ? _samplesFramebuffer : _textureFramebuffer);
  // Moves the whole viewport so that the area's corner lands on the layer's pixel 0. The painters
  // can thus keep their projection, and what falls outside the layer is cut off.
  SetViewport(-_corner, viewport.Size());
  // Clearing obeys the depth mask, so old depths would remain if the last drawing had left it off.
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SmoothingLayer::End() {
  if (_isMultisampled) {
    // The samples are still bound for reading since `Begin`, and copying them to a framebuffer
    // with a single sample merges them.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _textureFramebuffer);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _windowFramebuffer);
  SetViewport(glm::ivec2(_viewport.Min()) + _corner, _size);
  _program.Use();
  _program.Set("size", Vector2(_size));
  glBindTexture(GL_TEXTURE_2D, _texture);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Colours in the layer are already multiplied by their coverage. A white edge over two of four
  // samples is stored as 0.5 with alpha 0.5, and adds to half of what lies behind it.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  _quad.Draw(0, QuadIndices.size());
  SetViewport(_viewport.Min(), _viewport.Size());
}

void SmoothingLayer::Allocate(glm::ivec2 size) {
  _capacity = size;
  glBindTexture(GL_TEXTURE_2D, _texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default filter expects mipmaps, without which the texture could not be read.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, _textureFramebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);

  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // With 0 samples this is an ordinary buffer.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _isMultisampled ? EdgeSamples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  if (_isMultisampled) {
    glBindFramebuffer(GL_FRAMEBUFFER, _samplesFramebuffer);
    attach(_samples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  }
  // Goes to whichever framebuffer is bound by now, the one that is drawn to. Its sample count must
  // match that of the colours.
  attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

}
