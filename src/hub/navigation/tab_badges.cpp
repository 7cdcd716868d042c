/*
 * Switches a tab's badge from two events. Navigation records the target screen and, if it is the
 * badge's own tab and there is news, clears the badge and marks the news seen. News lights the
 * badge unless the recorded screen is one of the watching ones.
 */
#include "hub/navigation/tab_badges.h"

#include <utility>

#include "platform/core/lists.h"

namespace Meta::Navigation::inline Controllers {

using UI::EUIMetaWindow;

// HasNews and MarkSeen are called only inside the handlers, never directly here, as the derived
// class is not built yet.
TabBadge::TabBadge(INavigationController& navigation, Event<>& news, SceneObject& badge, EUIMetaWindow screen,
                   std::vector<EUIMetaWindow> watchingScreens)
    : _badge(badge) {
  _subscriptions += navigation.OnNavigate.Subscribe([this, screen](EUIMetaWindow target) {
    _currentWindow = target;
    if (target != screen || !HasNews()) return;
    _badge.SetActive(false);
    MarkSeen();
  });
  _subscriptions += news.Subscribe([this, watchingScreens = std::move(watchingScreens)] {
    if (Contains(watchingScreens, _currentWindow)) {
      MarkSeen();
    } else {
      _badge.SetActive(true);
    }
  });
}

// News that arrives on Craft counts as seen, but going to Craft does not clear a lit badge.
ItemNewNotifyController::ItemNewNotifyController(INavigationController& navigation,
                                                 Common::Item::IItemNewHandler& items, NavigationCanvasView& view)
    : TabBadge(navigation, items.NotifyNewItem, view.InventoryNotify, EUIMetaWindow::Inventory,
               {EUIMetaWindow::Inventory, EUIMetaWindow::Craft}),
      _items(items) {}

SkillNewNotifyController::SkillNewNotifyController(INavigationController& navigation,
                                                   Common::Skill::ISkillNewHandler& skills, NavigationCanvasView& view)
    : TabBadge(navigation, skills.NotifyNewSkill, view.SkillNotify, EUIMetaWindow::Characters,
               {EUIMetaWindow::Characters}),
      _skills(skills) {}

}
