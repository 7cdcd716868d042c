#pragma once

#include "content/kit/widget.h"

namespace Content {

/// Gives a cell a face that is laid out at one size, and that is scaled as a whole to the largest that fits the cell.
/// So a cell keeps its shape and its proportions in whatever room a grid gives it.
Kit::Widget<RectTransform> ScaledFace(SceneObject& cell, Vector2 size);

}
