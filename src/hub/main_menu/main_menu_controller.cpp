/*
 * Connects the main menu with the currencies, the navigation and the shop. The constructor adds
 * the currency bars of the given screens to the menu's view and subscribes to its events;
 * Initialize then sets up the gathered widgets together. A tapped shortcut, from the menu or from
 * an added bar, ends in SwitchPanel, which either navigates to a screen or just shows a window.
 */
#include "hub/main_menu/main_menu_controller.h"

namespace Meta::MainMenu::inline Controllers {

using UI::EUIMetaWindow;

MainMenuController::MainMenuController(MainMenuCanvasView& view, const All<UI::IUIMetaWindow>& screens,
                                       Common::Currency::ICurrencyStorage& currencies, UI::IUIMetaManager& windows,
                                       const Common::ExpCalculator::IExpCalculatorController& expCalculator,
                                       Common::LoadingScreen::LoadingScreenView& loadingScreen,
                                       const Common::DataProviders::ICurrencyDataProvider& currencyData,
                                       Navigation::INavigationController& navigation,
                                       const Common::DebugGame::DebugSettings& debug,
                                       Shop::IShopScrollController& shopScroll)
    : _view(view),
      _currencies(currencies),
      _windows(windows),
      _expCalculator(expCalculator),
      _loadingScreen(loadingScreen),
      _currencyData(currencyData),
      _navigation(navigation),
      _debug(debug),
      _shopScroll(shopScroll) {
  // Done before Initialize, which sets up only the bars added by then. A screen without a bar
  // gives null and is skipped.
  for (const UI::IUIMetaWindow* screen : screens) {
    if (const auto* bar = screen->Transform().Get<CurrencyBarView>()) view.AddBar(*bar);
  }
  _subscriptions +=
      view.OnCurrencyNavigateClick.Subscribe([this](EUIMetaWindow window, bool isScreen, Shop::EShopElement element) {
        SwitchPanel(window, isScreen, element);
      });
  _subscriptions += windows.OnWindowChange.Subscribe([this](EUIMetaWindow screen) {
    if (screen == EUIMetaWindow::MainMenu) _view.Punch();
  });
}

void MainMenuController::Initialize() {
  constexpr float FadeSeconds = 0.5f;
  _view.SetupViews(_debug.IsEnableDebug);
  _view.SetupCurrencies(_currencies, _expCalculator, _currencyData);
  // Comes last, so the fade starts when the widgets behind it are already set up.
  if (_loadingScreen.IsShowed()) _loadingScreen.Hide(nullptr, FadeSeconds);
}

void MainMenuController::SwitchPanel(EUIMetaWindow window, bool isChangeWindow, Shop::EShopElement element) {
  // With energy recovery disabled in the data, its shortcut does nothing.
  if (window == EUIMetaWindow::EnergyRecovery && !_currencyData.EnergyData().IsEnabled) return;
  if (isChangeWindow) {
    _navigation.NavigateTo(window);
    // The section matters only for the shop; for another screen `element` is ignored.
    if (window == EUIMetaWindow::Shop) _shopScroll.ScrollTo(element);
  } else {
    // This branch does not navigate, so the menu is hidden by hand before the start window is
    // shown.
    if (window == EUIMetaWindow::StartGame) _windows.HidePanel(EUIMetaWindow::MainMenu);
    _windows.ShowPanel(window);
  }
}

}
