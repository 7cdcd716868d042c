/*
 * Declares the builder that turns a given root into the hub's navigation view.
 */
#pragma once

#include "hub/navigation/navigation_views.h"

namespace Content {

Meta::Navigation::NavigationCanvasView& TabBar(SceneObject& root);

}
