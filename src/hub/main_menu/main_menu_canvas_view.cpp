/*
 * Drives the currency widgets and shortcut buttons of the main menu. Connect turns a click on a
 * shortcut into one shared event that carries its target, so a listener need not know the buttons.
 * Bars of other screens join through AddBar, which must come before SetupCurrencies for their
 * widgets to be set up.
 */
#include "hub/main_menu/main_menu_canvas_view.h"

#include <utility>

namespace Meta::MainMenu::inline Views {

MainMenuCanvasView::MainMenuCanvasView(SceneObject& object, UI::WindowPlacement placement, MainMenuParts parts)
    : RotateWindowView(object, placement, std::move(parts)) {
  // Reads the base's member, as `parts` has already been moved from.
  for (const ButtonDirectionView* shortcut : CurrencyDirectionViews) Connect(*shortcut);
}

void MainMenuCanvasView::AddBar(const CurrencyBarParts& bar) {
  Currencies.insert(Currencies.end(), bar.Currencies.begin(), bar.Currencies.end());
  for (const ButtonDirectionView* shortcut : bar.Shortcuts) Connect(*shortcut);
}

void MainMenuCanvasView::SetupViews(bool isDebug) {
  for (ButtonDirectionView* shortcut : CurrencyDirectionViews) {
    if (shortcut->DirectionwWindow == UI::EUIMetaWindow::Debug) shortcut->Object().SetActive(isDebug);
  }
}

void MainMenuCanvasView::SetupCurrencies(Common::Currency::ICurrencyStorage& currencies,
                                         const Common::ExpCalculator::IExpCalculatorController& expCalculator,
                                         const Common::DataProviders::ICurrencyDataProvider& currencyData) {
  for (Inventory::CurrencyView* widget : Currencies) widget->SetupCurrency(currencies, expCalculator, currencyData);
}

void MainMenuCanvasView::Punch() {
  for (Common::Motion::MotionPunchView* punch : PunchViews) punch->Punch();
}

void MainMenuCanvasView::Connect(const ButtonDirectionView& shortcut) {
  // Keeps a reference and reads the target at the click, so the shortcut must outlive this
  // subscription.
  _subscriptions += shortcut.Button.OnClick.Subscribe([this, &shortcut] {
    OnCurrencyNavigateClick.Raise(shortcut.DirectionwWindow, shortcut.IsChangeWindow, shortcut.Element);
  });
}

}
