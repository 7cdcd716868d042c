#include "platform/render/smoothing_layer.h"

#include <array>

inline namespace Platform {
namespace {

constexpr int EdgeSamples = 4;

constexpr std::string_view LayerVertexShader = R"(
layout(location = 0) in vec2 position;
uniform vec2 size;
out vec2 texel;
void main() {
  texel = (position * 0.5 + 0.5) * size;
  gl_Position = vec4(position, 0.0, 1.0);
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

}

SmoothingLayer::SmoothingLayer(ESmoothing smoothing)
    : _isMultisampled(smoothing == ESmoothing::Multisampling),
      _program(LayerVertexShader, _isMultisampled ? LayerCopyShader : EdgeFilterShader),
      _quad(sizeof(Vector2), {{2, GL_FLOAT, 0}}) {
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

void SmoothingLayer::Begin(Rect viewport) {
  _viewport = viewport;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_windowFramebuffer);
  const auto width = static_cast<int>(viewport.Width), height = static_cast<int>(viewport.Height);
  if (width != _width || height != _height) Resize(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, _isMultisampled ? _samplesFramebuffer : _textureFramebuffer);
  glViewport(0, 0, _width, _height);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SmoothingLayer::End(const ScreenBounds& drawn) {
  // Two pixels wider, as smoothing carries a colour into the next pixel.
  const Vector2 fringe = 4.0f / _viewport.Size();
  const Vector2 min = glm::clamp(drawn.Min - fringe, -1.0f, 1.0f), max = glm::clamp(drawn.Max + fringe, -1.0f, 1.0f);
  if (_isMultisampled) {
    const glm::ivec2 from = (min + 1.0f) / 2.0f * _viewport.Size(),
                     to = glm::ceil((max + 1.0f) / 2.0f * _viewport.Size());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _textureFramebuffer);
    glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _windowFramebuffer);
  glViewport(static_cast<int>(_viewport.X), static_cast<int>(_viewport.Y), _width, _height);

  const std::array corners{min, Vector2(max.x, min.y), max, Vector2(min.x, max.y)};
  constexpr std::array<std::uint32_t, 6> Indices{0, 1, 2, 0, 2, 3};
  _program.Use();
  _program.Set("size", _viewport.Size());
  glBindTexture(GL_TEXTURE_2D, _texture);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  _quad.Upload(std::as_bytes(std::span(corners)), Indices, GL_STREAM_DRAW);
  _quad.Draw(0, Indices.size());
}

void SmoothingLayer::Resize(int width, int height) {
  _width = width;
  _height = height;
  glBindTexture(GL_TEXTURE_2D, _texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, _textureFramebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);

  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _isMultisampled ? EdgeSamples : 0, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  if (_isMultisampled) {
    glBindFramebuffer(GL_FRAMEBUFFER, _samplesFramebuffer);
    attach(_samples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  }
  attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

}
