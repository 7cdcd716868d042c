#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/core/color.h"
#include "platform/core/geometry.h"

// Owners of GL objects. They need a current context from construction to destruction.

inline namespace Platform {

/// Whether the processor does the drawing, for want of a graphics card.
bool IsSoftwareDriver();

class GlProgram {
 public:
  /// The sources go without their version and precision lines. Throws with the compiler's message.
  GlProgram(std::string_view vertexSource, std::string_view fragmentSource);
  GlProgram(const GlProgram&) = delete;
  ~GlProgram() { glDeleteProgram(_id); }

  void Use() const { glUseProgram(_id); }

  /// These set a uniform of the program in use.
  void Set(const char* name, int value) const { glUniform1i(Location(name), value); }
  void Set(const char* name, float value) const { glUniform1f(Location(name), value); }
  void Set(const char* name, Vector2 value) const { glUniform2fv(Location(name), 1, &value.x); }
  void Set(const char* name, Vector3 value) const { glUniform3fv(Location(name), 1, &value.x); }
  void Set(const char* name, Color value) const { glUniform4f(Location(name), value.R, value.G, value.B, value.A); }
  void Set(const char* name, const Matrix& value) const { glUniformMatrix4fv(Location(name), 1, false, &value[0].x); }
  void Set(const char* name, std::span<const Vector4> values) const {
    glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values[0].x);
  }

 private:
  GLint Location(const char* name) const { return glGetUniformLocation(_id, name); }

  GLuint _id;
};

/// One input of a vertex shader. Its location is its place in the list it is given in.
struct GlAttribute {
  int Count;
  GLenum Type;
  std::size_t Offset;
  bool Normalized = false;
};

/// Vertices and the indices of their triangles.
class GlGeometry {
 public:
  GlGeometry(std::size_t vertexSize, std::initializer_list<GlAttribute> attributes);
  GlGeometry(const GlGeometry&) = delete;
  ~GlGeometry();

  void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage);
  void Draw(std::size_t firstIndex, std::size_t indexCount) const;

 private:
  GLuint _array = 0;
  GLuint _vertices = 0;
  GLuint _indices = 0;
};

}
