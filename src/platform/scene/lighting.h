#pragma once

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/scene/component.h"

inline namespace Platform {

/// One warm sun, cool light from the sky and the ground, and a rim light.
struct Light {
  Vector3 TowardSun{0.55f, 0.75f, -0.45f};
  Color Sun{0.52f, 0.45f, 0.32f};
  Color Sky{0.64f, 0.68f, 0.78f};
  Color Ground{0.50f, 0.46f, 0.56f};
  Color Rim{0.30f, 0.34f, 0.42f};
};

/// Gives the scene its light while its object is active. The last one in the tree holds.
using Lighting = View<Light>;

}
