/*
 * Wraps OpenGL ES 3.0 programs and indexed meshes, and recognises drivers that render on the
 * processor. A GlGeometry fixes its vertex layout when constructed, takes its data in Upload and
 * is then drawn in whole or in part. Everything here needs a current context, the destructor
 * included.
 */
#include "platform/render/gl_objects.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

inline namespace Platform {
namespace {

void AttachShader(GLuint program, GLenum stage, std::string_view body) {
  // The version line must open the source, so a body must not bring its own. Fragment shaders in
  // ES have no default precision for floats, hence the second line.
  const std::string source = "#version 300 es\nprecision highp float;\n" + std::string(body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char message[1024] = "";
  glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  glAttachShader(program, shader);
  // This just flags the shader: while attached, it lives on until the program is deleted.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(std::string("A shader does not compile: ") + message);
}

}

bool IsSoftwareDriver() {
  // Without a current context glGetString returns null, from which no string_view can be made.
  const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                             [=](const char* name) { return driver.find(name) != driver.npos; });
}

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource) : _id(glCreateProgram()) {
  AttachShader(_id, GL_VERTEX_SHADER, vertexSource);
  AttachShader(_id, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(_id);
  GLint linked = GL_FALSE;
  glGetProgramiv(_id, GL_LINK_STATUS, &linked);
  if (linked) return;
  char message[1024] = "";
  glGetProgramInfoLog(_id, sizeof message, nullptr, message);
  throw std::runtime_error(std::string("A shader does not link: ") + message);
}

GlGeometry::GlGeometry(std::size_t vertexSize, std::initializer_list<GlAttribute> attributes) {
  glGenVertexArrays(1, &_array);
  glGenBuffers(1, &_vertices);
  glGenBuffers(1, &_indices);
  glBindVertexArray(_array);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  // The index buffer's binding is stored in the vertex array, so the array has to be bound before
  // it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  GLuint location = 0;
  for (const GlAttribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    // Locations follow the order of the list, 0, 1, 2, and the shader's inputs must match. The
    // call also records the vertex buffer bound at that moment.
    glVertexAttribPointer(location++, attribute.Count, attribute.Type, attribute.Normalized,
                          static_cast<GLsizei>(vertexSize), reinterpret_cast<const void*>(attribute.Offset));
  }
}

GlGeometry::~GlGeometry() {
  glDeleteVertexArrays(1, &_array);
  glDeleteBuffers(1, &_vertices);
  glDeleteBuffers(1, &_indices);
}

void GlGeometry::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage) {
  glBindVertexArray(_array);
  // The vertex array does not restore this binding, unlike that of the index buffer, so it is made
  // again before the data is replaced.
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void GlGeometry::Draw(std::size_t firstIndex, std::size_t indexCount) const {
  glBindVertexArray(_array);
  // With an index buffer bound, the last argument is an offset in bytes: first index 6 gives 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

}
