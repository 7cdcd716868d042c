/*
 * Redraws the panel's header and cards from the stored currencies and the mode data. Refresh
 * rewrites everything and runs at start, on a currency change and on a language change. Update
 * handles just the recovery timer, which moves without any such event.
 */
#include "hub/start_game/start_game_display.h"

#include "platform/core/numbers.h"
#include "platform/core/texts.h"

namespace Meta::StartGame::inline Controllers {

using Common::Currency::ECurrencyType;

StartGameDisplay::StartGameDisplay(IStartGameView& view, Common::Currency::ICurrencyStorage& currencies,
                                   Common::Localization::ILocalization& localization,
                                   const Common::DataProviders::IStartGameDataProvider& modes,
                                   const UI::IUIMetaManager& windows,
                                   const Common::DataProviders::ICurrencyDataProvider& currencyData,
                                   const Common::Localization::ILocalizationTimer& timerTexts,
                                   const MainMenu::MainMenuCanvasView& mainMenu,
                                   const Common::Currency::CurrencyIconsSettings& icons)
    : _view(view),
      _currencies(currencies),
      _localization(localization),
      _modes(modes),
      _windows(windows),
      _currencyData(currencyData),
      _timerTexts(timerTexts),
      _countdown(mainMenu.DateTimeTimerView),
      _icons(icons) {
  // The currency's type is ignored, since energy, tickets and the chapter all come from this
  // storage and each affects the panel.
  _subscriptions += currencies.OnCurrencyChange.Subscribe([this](ECurrencyType, int) { Refresh(); });
  // The cards hold finished texts, so a new language shows only after they are built again.
  _subscriptions += localization.OnLanguageChange.Subscribe([this] { Refresh(); });
}

void StartGameDisplay::Update(float) {
  // The text is built only while it can be seen and the main menu's countdown is running.
  if (_windows.IsWindowShown(UI::EUIMetaWindow::StartGame) && _countdown.IsEnable() &&
      _currencyData.EnergyData().IsEnabled) {
    _view.SetupTimer(_timerTexts.GetTimer(_countdown.Delta(), false));
  }
}

void StartGameDisplay::Refresh() {
  const int energy = _currencies.GetCurrency(ECurrencyType::Energy);
  const int maxEnergy = _currencyData.GetMaxValue(ECurrencyType::Energy);
  _view.SetupEnergyActive(_currencyData.EnergyData().IsEnabled);
  _view.SetupEnergyCount(energy, maxEnergy);
  _view.SetupEnergyFill(Fraction(energy, maxEnergy));
  // Energy may stand above its maximum, hence the comparison by >=; below it, the timer text is
  // left to Update.
  if (energy >= maxEnergy) _view.SetupTimer("");
  _view.SetupTicketCount(_currencies.GetCurrency(ECurrencyType::Ticket));
  for (StartGameView* card : _view.StartGameViews()) RefreshCard(*card);
}

void StartGameDisplay::RefreshCard(StartGameView& card) const {
  const Common::DataProviders::StartGameData* mode = _modes.GetGameData(card.GameType);
  // A mode without data has its card hidden. The card is switched on again if a later refresh
  // finds the data.
  card.Object().SetActive(mode != nullptr);
  if (!mode) return;

  const int chapter = _currencies.GetCurrency(ECurrencyType::Stage);
  // The two conditions are opposites, so exactly one side shows: with chapter 3 required, 2 shows
  // the lock and 3 the content.
  card.ShowContent(chapter >= mode->RequiredChapter);
  card.ShowLock(chapter < mode->RequiredChapter);
  card.SetupRequiredStage(Format(_localization.Get("UI/PLAY_MODE_LOCK_CHAPTER"), mode->RequiredChapter));
  // The Classic card alone also names the player's current chapter.
  if (card.GameType == Common::GameMode::EGameType::Classic) {
    card.SetupChapterText(Format("{0} {1}", _localization.Get("UI/PLAY_MODE_DEFAULT"), chapter));
  }

  const bool isShort = !_currencies.HaveCurrencyForCost(mode->Currency, mode->RequiredCurrency);
  card.SetupIcon(_icons.CurrencyIcon(mode->Currency));
  // A price of 5 that the player cannot pay becomes "<color=red>5</color>"; one that is covered is
  // white.
  card.SetupCurrencyText(Format("<color={0}>{1}</color>", isShort ? "red" : "white", mode->RequiredCurrency));
}

}
