#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/scene/animator_graph.h"
#include "platform/scene/mesh.h"
#include "platform/ui/rect_transform.h"

namespace Content {

/// Marks the rectangle of a window in which the hero on show stands, pedestal and all. Windows grow with the screen
/// while the camera stays put, so it is the hero who goes to the window.
class HeroSpot final : public RectComponent {
 public:
  using RectComponent::RectComponent;

  /// Buttons that stand beside the hero, and whose rectangles, with those of their captions and badges, he must keep
  /// clear of. They may overlap the spot where they leave the pedestal room below them.
  std::vector<RectTransform*> Flanks;
};

/// A model as the camera sees it on show at rest, in the model's own units: how far it reaches to either side of its
/// feet at each height.
struct Silhouette {
  static constexpr float Band = 0.1f;
  /// The height of the first band's foot, from the feet.
  float Bottom = 0;
  /// For each band upwards: the reach to the left, which is negative, and to the right.
  std::vector<Vector2> Reach;
};

/// Over every pose of every clip but the `cheer`, a quick spin with the weapon held high: framing its widest moment
/// would shrink the hero for the sake of an instant.
Silhouette SilhouetteOnShow(const Mesh& mesh, const AnimatorGraph& graph, std::string_view cheer);

/// Stands a hero's model on a pedestal that faces the camera in whichever `HeroSpot` is shown, as large as the spot
/// allows and no larger than keeps its silhouette off the spot's flanks. The root keeps its place: its distance from
/// the camera is the hero's, and turning it about the vertical turns the hero. The silhouette takes a while to work
/// out, so it is asked for only once a spot with flanks is shown.
void PutOnShow(SceneObject& root, SceneObject& model, std::function<const Silhouette&()> silhouette);

}
