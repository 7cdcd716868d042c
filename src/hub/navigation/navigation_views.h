#pragma once

#include <vector>

#include "hub/ui/meta_window_view.h"
#include "platform/ui/button.h"

namespace Meta::Navigation::inline Views {

struct TransitionParts {
  UI::EUIMetaWindow SwitchToWindow;
  Platform::Button& Button;
  /// Shown on every tab but the selected one.
  SceneObject& Mask;
};

/// One tab of the bar.
class TransitionButton final : public View<TransitionParts> {
 public:
  TransitionButton(SceneObject& object, TransitionParts parts) : View(object, parts) {
    _tapped = Button.OnClick.Subscribe([this] { OnTransition.Raise(SwitchToWindow); });
  }

  Event<UI::EUIMetaWindow> OnTransition;

 private:
  Subscription _tapped;
};

struct NavigationParts {
  std::vector<TransitionButton*> TransitionsButtons;
  SceneObject& InventoryNotify;
  SceneObject& SkillNotify;
};

/// The tab bar, with the badges of the inventory's and the heroes' tabs.
class NavigationCanvasView final : public UI::MetaWindowView<NavigationParts> {
 public:
  using MetaWindowView::MetaWindowView;
};

}
