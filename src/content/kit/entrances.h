#pragma once

#include "frame/motion/motion_punch_view.h"
#include "frame/motion/motion_scale_view.h"
#include "platform/scene/scene_object.h"

namespace Content::Kit {

/// Lets the object spring from a smaller scale to its own whenever it is shown, after `delay` seconds of real time.
void PopIn(SceneObject& object, float fromScale = 0.85f, float delay = 0);

/// Makes a window ignore taps for a moment whenever it is shown, so that the second half of a double tap cannot pay for
/// what has just appeared under the finger. Call it after the window's panel has been made.
void GuardAgainstDoubleTap(SceneObject& window);

/// Gives the object a short pulse to play, by default the gentle one that suits a whole panel.
Common::Motion::MotionPunchView& Punchable(SceneObject& object, float strength = 0.05f);

/// Lets the object grow from nothing, and shrink to it, in that many seconds.
Common::Motion::MotionScaleView& Growable(SceneObject& object, float seconds);

}
