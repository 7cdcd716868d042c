/*
 * Holds the GLSL sources for lit meshes, their outlines and the soft shadows. `Inputs` and
 * `Shading` have no `main`: they have to come before the stages that call `Bone` and `Shade`.
 * Rigid meshes are shaded at each vertex and jointed ones at each pixel, so `Shade` has to compile
 * in both kinds of stage.
 */
#pragma once

#include <string_view>

inline namespace Platform {
namespace MeshShaders {

// A world row is stored as a matrix column, so the vector goes on the left: `vec4(position, 1.0) *
// world` gives the three world coordinates. The 48 vectors make 16 bones, so an index runs from 0
// to 15.
inline constexpr std::string_view Inputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 swell;
layout(location = 3) in vec4 colour;
layout(location = 4) in vec3 boneGlowShine;
uniform mat4 viewProjection;
// Three rows of a world matrix for each bone.
uniform vec4 bones[48];

mat3x4 Bone(int index) { return mat3x4(bones[index * 3], bones[index * 3 + 1], bones[index * 3 + 2]); }
)";

// The two sun factors add up to 1 on a face that looks straight at the sun. A glow of 1 leaves the
// own colour unlit, the flash covers even that, and the tint multiplies last, alpha included.
inline constexpr std::string_view Shading = R"(
uniform vec3 towardSun, towardEye, halfway;
uniform vec4 sun, sky, ground, rim, tint, flash;

vec4 Shade(vec4 own, vec3 facing, float glow, float shine) {
  vec3 n = normalize(facing);
  float sunlit = dot(n, towardSun);
  vec3 light = mix(ground.rgb, sky.rgb, n.y * 0.5 + 0.5) +
               sun.rgb * (0.55 * smoothstep(-0.05, 0.35, sunlit) + 0.45 * max(sunlit, 0.0));
  float edge = 1.0 - abs(dot(n, towardEye));
  float glint = smoothstep(0.86, 0.98, dot(n, halfway));
  vec3 lit = own.rgb * light + rim.rgb * edge * edge * edge + shine * (0.38 * glint + 0.14 * (n.y - edge));
  return vec4(mix(mix(lit, own.rgb, glow), flash.rgb, flash.a), own.a) * tint;
}
)";

// Scenery covers the whole screen, so it is lit at its vertices and its pixels cost next to nothing.
inline constexpr std::string_view RigidVertex = R"(
out vec4 shaded;
void main() {
  mat3x4 world = Bone(0);
  shaded = Shade(colour, vec4(normal, 0.0) * world, boneGlowShine.y / 255.0, boneGlowShine.z / 255.0);
  gl_Position = viewProjection * vec4(vec4(position, 1.0) * world, 1.0);
}
)";

inline constexpr std::string_view PlainFragment = R"(
in vec4 shaded;
out vec4 pixel;
void main() { pixel = shaded; }
)";

// The normal goes in with a fourth component of 0, so that the bone's shift doesn't bend it.
// `Shade` normalizes it again after interpolation.
inline constexpr std::string_view JointedVertex = R"(
out vec4 own;
out vec3 facing;
out vec2 glowShine;
void main() {
  mat3x4 world = Bone(int(boneGlowShine.x));
  own = colour;
  facing = vec4(normal, 0.0) * world;
  glowShine = boneGlowShine.yz / 255.0;
  gl_Position = viewProjection * vec4(vec4(position, 1.0) * world, 1.0);
}
)";

inline constexpr std::string_view JointedFragment = R"(
in vec4 own;
in vec3 facing;
in vec2 glowShine;
out vec4 pixel;
void main() { pixel = Shade(own, facing, glowShine.x, glowShine.y); }
)";

// The mesh grown a little and drawn from the inside shows as a line around it.
inline constexpr std::string_view HullVertex = R"(
uniform float width, ownColour;
uniform vec4 line;
out vec4 shaded;
void main() {
  mat3x4 world = Bone(int(boneGlowShine.x));
  shaded = vec4(mix(line.rgb, colour.rgb, ownColour), 1.0);
  gl_Position = viewProjection * vec4(vec4(position + swell * width, 1.0) * world, 1.0);
}
)";

// It declares locations 0 and 1 itself, so it can't be joined to `Inputs`.
inline constexpr std::string_view ShadowVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 cornerOpacity;
uniform mat4 viewProjection;
out vec3 spot;
void main() {
  spot = cornerOpacity;
  gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// The distance is squared: the opacity is full up to 0.5 from the middle, where the dot product is
// 0.25, and gone at 1.
inline constexpr std::string_view ShadowFragment = R"(
in vec3 spot;
out vec4 pixel;
void main() { pixel = vec4(0.07, 0.06, 0.2, spot.z * (1.0 - smoothstep(0.25, 1.0, dot(spot.xy, spot.xy)))); }
)";

}
}
