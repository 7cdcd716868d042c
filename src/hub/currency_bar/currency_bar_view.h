#pragma once

#include <vector>

#include "hub/currency_bar/currency_view.h"
#include "hub/equipment/shop/shop_enums.h"
#include "hub/ui/ui_enums.h"

namespace Meta::MainMenu::inline Views {

struct ButtonDirectionParts {
  Platform::Button& Button;
  UI::EUIMetaWindow DirectionwWindow;
  /// Whether the window is a screen, reached through the tab bar, and not a panel.
  bool IsChangeWindow = false;
  /// The section to scroll to when the window is the shop.
  Shop::EShopElement Element{};
};

/// A shortcut: a button that opens a window.
class ButtonDirectionView final : public View<ButtonDirectionParts> {
 public:
  using View::View;
};

struct CurrencyBarParts {
  std::vector<Inventory::CurrencyView*> Currencies;
  std::vector<ButtonDirectionView*> Shortcuts;
};

/// On the root of a screen other than the main menu: its own currency bar, which the menu's controller works too.
class CurrencyBarView final : public View<CurrencyBarParts> {
 public:
  using View::View;
};

}
