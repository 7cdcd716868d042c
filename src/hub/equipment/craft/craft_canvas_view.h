#pragma once

#include <vector>

#include "frame/currency/currency_enums.h"
#include "frame/motion/motion_path_view.h"
#include "frame/motion/motion_punch_view.h"
#include "hub/ui/meta_window_view.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/item/item_view.h"

namespace Meta::Craft::inline Views {

struct CraftFragmentParts {
  Common::Currency::ECurrencyType Fragment;
  Button& FragmentButton;
  Text& FragmentCount;
  Common::Motion::MotionPunchView& PunchView;
};

/// The stock of one kind of fragment.
class CraftFragmentView final : public View<CraftFragmentParts> {
 public:
  using View::View;
};

struct BuildFragmentParts {
  Platform::Button& Button;
  Image& Background;
  Image& FragmentIcon;
  Common::Motion::MotionPunchView& PunchView;
};

/// A slot for one fragment.
class BuildFragmentView final : public View<BuildFragmentParts> {
 public:
  using View::View;
};

struct CraftItemPathParts {
  Platform::Image& Image;
  Common::Motion::MotionPathView& PathView;
};

/// The icon that flies from the result cell into the grid. It is that cell's sibling, with the same anchors.
class CraftItemPathView final : public View<CraftItemPathParts> {
 public:
  using View::View;
};

struct CraftParts {
  std::vector<CraftFragmentView*> FragmentViews;
  std::vector<BuildFragmentView*> BuildFragments;
  /// The result cell; a tap on it crafts.
  Common::Item::ItemView& ItemView;
  CraftItemPathView& PathView;
  SceneObject& DescObject;
  SceneObject& PriceObject;
  Text& PriseText;
  /// The parent of the grid's cells.
  SceneObject& InventoryRect;
  SceneObject& EmptyText;
  Common::Motion::MotionPunchView& PunchView;
};

/// The craft screen: the forge, over a grid of the items that can be wrecked.
class CraftCanvasView final : public UI::MetaWindowView<CraftParts> {
 public:
  using MetaWindowView::MetaWindowView;
};

}
