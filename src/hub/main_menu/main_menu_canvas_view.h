#pragma once

#include <vector>

#include "frame/motion/motion_punch_view.h"
#include "frame/time_providers/date_time_timer_view.h"
#include "hub/currency_bar/currency_bar_view.h"
#include "hub/main_menu/main_menu.h"
#include "hub/ui/meta_window_view.h"

namespace Meta::MainMenu::inline Views {

struct MainMenuParts {
  std::vector<Inventory::CurrencyView*> Currencies;
  std::vector<ButtonDirectionView*> CurrencyDirectionViews;
  /// Counts down to the next point of energy.
  Common::TimeProviders::DateTimeTimerView& DateTimeTimerView;
  RectTransform& RotateArea;
  Text& ChapterText;
  Text& TaskText;
  SceneObject& TaskBadge;
  std::vector<Common::Motion::MotionPunchView*> PunchViews;
};

/// The hub's first screen: the hero, the currency bar and the shortcuts.
class MainMenuCanvasView final : public UI::RotateWindowView<MainMenuParts>, public IMainMenuCanvasView {
 public:
  MainMenuCanvasView(SceneObject& object, UI::WindowPlacement placement, MainMenuParts parts);

  /// Works the currency bar of another screen along with the menu's own.
  void AddBar(const CurrencyBarParts& bar);

  void SetupViews(bool isDebug) override;
  void SetupCurrencies(Common::Currency::ICurrencyStorage& currencies,
                       const Common::ExpCalculator::IExpCalculatorController& expCalculator,
                       const Common::DataProviders::ICurrencyDataProvider& currencyData) override;
  void Punch() override;

 private:
  void Connect(const ButtonDirectionView& shortcut);

  Subscriptions _subscriptions;
};

}
