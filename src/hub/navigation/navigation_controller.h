#pragma once

#include "frame/mediators/mediators.h"
#include "hub/navigation/navigation.h"
#include "hub/navigation/navigation_views.h"

namespace Meta::Navigation::inline Controllers {

/// Changes the screen for a tapped tab or at another feature's request. The selected tab stands for the screen shown.
class NavigationController final : public INavigationController, public Common::Mediators::IInitialize {
 public:
  NavigationController(NavigationCanvasView& view, UI::IUIMetaManager& windows);

  void Initialize() override { Select(UI::EUIMetaWindow::MainMenu); }
  void NavigateTo(UI::EUIMetaWindow switchTo) override;

 private:
  void Select(UI::EUIMetaWindow screen);

  NavigationCanvasView& _view;
  UI::IUIMetaManager& _windows;
  TransitionButton* _selectedButton = nullptr;
  Subscriptions _subscriptions;
};

}
