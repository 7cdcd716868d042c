/*
 * Splits a badge into common behaviour and its source of news. TabBadge owns the event handling
 * and switches the badge object; the two derived classes say whether there is news and how to mark
 * it seen, and pass their screens to the base constructor. Initialize sets the badge for news that
 * is already there, and events keep it current from then on.
 */
#pragma once

#include <vector>

#include "frame/mediators/mediators.h"
#include "hub/navigation/navigation.h"
#include "hub/navigation/navigation_views.h"
#include "progression/item/item.h"
#include "progression/skill/skill.h"

namespace Meta::Navigation::inline Controllers {

/// Lights a tab's badge for new content until the player opens that tab.
class TabBadge : public Common::Mediators::IInitialize {
 public:
  // The virtual call needs the finished object, so this cannot move into the constructor.
  void Initialize() override { _badge.SetActive(HasNews()); }

 protected:
  /// Content that arrives on one of the `watchingScreens` counts as seen.
  TabBadge(INavigationController& navigation, Event<>& news, SceneObject& badge, UI::EUIMetaWindow screen,
           std::vector<UI::EUIMetaWindow> watchingScreens);

 private:
  virtual bool HasNews() const = 0;
  virtual void MarkSeen() = 0;

  SceneObject& _badge;
  // Matches the tab that NavigationController::Initialize selects, which raises no OnNavigate.
  UI::EUIMetaWindow _currentWindow = UI::EUIMetaWindow::MainMenu;
  Subscriptions _subscriptions;
};

/// The inventory's badge.
class ItemNewNotifyController final : public IItemNewNotifyController, public TabBadge {
 public:
  ItemNewNotifyController(INavigationController& navigation, Common::Item::IItemNewHandler& items,
                          NavigationCanvasView& view);

 private:
  bool HasNews() const override { return _items.HasNewItems(); }
  void MarkSeen() override { _items.DisableNotify(); }

  Common::Item::IItemNewHandler& _items;
};

/// The heroes' badge.
class SkillNewNotifyController final : public ISkillNewNotifyController, public TabBadge {
 public:
  SkillNewNotifyController(INavigationController& navigation, Common::Skill::ISkillNewHandler& skills,
                           NavigationCanvasView& view);

 private:
  bool HasNews() const override { return _skills.HasNewSkills(); }
  void MarkSeen() override { _skills.DisableNotify(); }

  Common::Skill::ISkillNewHandler& _skills;
};

}
