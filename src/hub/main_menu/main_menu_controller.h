/*
 * Declares the controller that ties the main menu's view to the currency, window, loading and shop
 * services handed to its constructor. Apart from its subscriptions it owns nothing: the other
 * members are references, so the objects behind them must outlive it. Work that belongs to the
 * hub's start goes through Initialize, and SwitchPanel is private, so a call to it can only come
 * from inside the class.
 */
#pragma once

#include "frame/debug_game/debug_game.h"
#include "frame/loading_screen/loading_screen_view.h"
#include "frame/mediators/mediators.h"
#include "hub/equipment/shop/shop.h"
#include "hub/main_menu/main_menu_canvas_view.h"
#include "hub/navigation/navigation.h"
#include "platform/core/container.h"

namespace Meta::MainMenu::inline Controllers {

/// Follows the shortcuts, sets up the currency bars, and ends the fade that brought the player into the hub.
class MainMenuController final : public IMainMenuController, public Common::Mediators::IInitialize {
 public:
  MainMenuController(MainMenuCanvasView& view, const All<UI::IUIMetaWindow>& screens,
                     Common::Currency::ICurrencyStorage& currencies, UI::IUIMetaManager& windows,
                     const Common::ExpCalculator::IExpCalculatorController& expCalculator,
                     Common::LoadingScreen::LoadingScreenView& loadingScreen,
                     const Common::DataProviders::ICurrencyDataProvider& currencyData,
                     Navigation::INavigationController& navigation, const Common::DebugGame::DebugSettings& debug,
                     Shop::IShopScrollController& shopScroll);

  void Initialize() override;

 private:
  void SwitchPanel(UI::EUIMetaWindow window, bool isChangeWindow, Shop::EShopElement element);

  // Held by its interface, although the constructor asks for the concrete view.
  IMainMenuCanvasView& _view;
  Common::Currency::ICurrencyStorage& _currencies;
  UI::IUIMetaManager& _windows;
  const Common::ExpCalculator::IExpCalculatorController& _expCalculator;
  Common::LoadingScreen::LoadingScreenView& _loadingScreen;
  const Common::DataProviders::ICurrencyDataProvider& _currencyData;
  Navigation::INavigationController& _navigation;
  const Common::DebugGame::DebugSettings& _debug;
  Shop::IShopScrollController& _shopScroll;
  // Declared last, so it is destroyed before the other members.
  Subscriptions _subscriptions;
};

}
