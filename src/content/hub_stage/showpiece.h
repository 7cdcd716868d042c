#pragma once

#include "platform/ui/rect_transform.h"

namespace Content {

/// Marks the rectangle of a window in which the hero on show stands, pedestal and all. Windows grow with the screen
/// while the camera stays put, so it is the hero who goes to the window.
class HeroSpot final : public RectComponent {
 public:
  using RectComponent::RectComponent;
};

/// Stands a hero's model on a pedestal that faces the camera in whichever `HeroSpot` is shown. The root keeps its
/// place: its distance from the camera is the hero's, and turning it about the vertical turns the hero.
void PutOnShow(SceneObject& root, SceneObject& model);

}
