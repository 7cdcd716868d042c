/*
 * Declares the part that fills the panel, apart from the controller that acts on its taps. It
 * reads balances, mode data and texts, and writes to the view alone. Initialize gives the first
 * full picture, events cause later ones, and Update keeps the timer moving.
 */
#pragma once

#include "frame/currency/currency_icons_settings.h"
#include "frame/data_providers/game_data.h"
#include "frame/localization/localization.h"
#include "hub/main_menu/main_menu_canvas_view.h"
#include "hub/start_game/start_game_views.h"

namespace Meta::StartGame::inline Controllers {

/// Keeps the panel's cards and header true to the player's chapter, energy and tickets.
class StartGameDisplay final : public Common::Mediators::IInitialize, public Common::Mediators::IUpdatable {
 public:
  StartGameDisplay(IStartGameView& view, Common::Currency::ICurrencyStorage& currencies,
                   Common::Localization::ILocalization& localization,
                   const Common::DataProviders::IStartGameDataProvider& modes, const UI::IUIMetaManager& windows,
                   const Common::DataProviders::ICurrencyDataProvider& currencyData,
                   const Common::Localization::ILocalizationTimer& timerTexts,
                   const MainMenu::MainMenuCanvasView& mainMenu, const Common::Currency::CurrencyIconsSettings& icons);

  // The change events report later changes only, so the first values have to be drawn here.
  void Initialize() override { Refresh(); }
  void Update(float deltaTime) override;

 private:
  void Refresh();
  void RefreshCard(StartGameView& card) const;

  IStartGameView& _view;
  // Kept as const, because after subscribing in the constructor the display only reads the
  // balances.
  const Common::Currency::ICurrencyStorage& _currencies;
  const Common::Localization::ILocalization& _localization;
  const Common::DataProviders::IStartGameDataProvider& _modes;
  const UI::IUIMetaManager& _windows;
  const Common::DataProviders::ICurrencyDataProvider& _currencyData;
  const Common::Localization::ILocalizationTimer& _timerTexts;
  // This is the main menu's own timer view, so both places count from the same source, and that
  // view must outlive the display.
  const Common::TimeProviders::DateTimeTimerView& _countdown;
  const Common::Currency::CurrencyIconsSettings& _icons;
  Subscriptions _subscriptions;
};

}
