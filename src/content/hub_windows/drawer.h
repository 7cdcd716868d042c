#pragma once

#include "content/kit/kit.h"

// The lower half of the inventory, hero and craft screens.
namespace Content {

/// Builds a panel that rises from behind the tab bar to the top of `area`, and returns the room on it.
Kit::Widget<RectTransform> Drawer(SceneObject& area);

struct ItemWellParts {
  /// The cells go under it.
  SceneObject& Grid;
  SceneObject& EmptyText;
};
/// Fills `area` with a scrolling grid for the inventory's items, and with what it says while there are none.
ItemWellParts ItemWell(SceneObject& area);

}
