#pragma once

#include "frame/currency/currency.h"
#include "frame/data_providers/currency_data.h"
#include "frame/exp_calculator/exp_calculator.h"
#include "hub/equipment/shop/shop_enums.h"
#include "hub/ui/ui_enums.h"
#include "platform/core/event.h"
#include "platform/core/interface.h"

namespace Meta::MainMenu::inline Interfaces {

struct IMainMenuCanvasView : Interface {
  /// A shortcut was tapped: its window, whether that is a screen, and the shop's section.
  Event<UI::EUIMetaWindow, bool, Shop::EShopElement> OnCurrencyNavigateClick;

  /// Hides the shortcuts to the developer panel unless `isDebug`.
  virtual void SetupViews(bool isDebug) = 0;
  virtual void SetupCurrencies(Common::Currency::ICurrencyStorage& currencies,
                               const Common::ExpCalculator::IExpCalculatorController& expCalculator,
                               const Common::DataProviders::ICurrencyDataProvider& currencyData) = 0;
  virtual void Punch() = 0;
};

struct IMainMenuController : Interface {};
struct IMainMenuStaminaTimerController : Interface {};
struct IMainMenuTaskController : Interface {};

}
