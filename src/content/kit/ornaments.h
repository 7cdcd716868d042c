#pragma once

#include <functional>

#include "content/kit/elements.h"

/// Motion that is only for the eye.
namespace Content::Kit {

/// Calls `pose` with the unscaled time in seconds whenever the object is about to be seen, and so costs nothing while
/// it is not. It takes the place of a layout on that object.
void Animate(SceneObject& object, std::function<void(float seconds)> pose);

/// A wheel of light that turns slowly, for behind a prize.
Widget<Image> Rays(SceneObject& parent, std::string name, Color light, float diameter);

}
