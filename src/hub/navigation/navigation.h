#pragma once

#include "hub/ui/ui_enums.h"
#include "platform/core/event.h"
#include "platform/core/interface.h"

namespace Meta::Navigation::inline Interfaces {

/// The only way between the hub's screens.
struct INavigationController : Interface {
  /// Raised with the target before the screen changes.
  Event<UI::EUIMetaWindow> OnNavigate;

  /// A request for the screen that is showing is ignored.
  virtual void NavigateTo(UI::EUIMetaWindow switchTo) = 0;
};

struct IItemNewNotifyController : Interface {};
struct ISkillNewNotifyController : Interface {};

}
