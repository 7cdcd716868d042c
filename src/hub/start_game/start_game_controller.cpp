/*
 * Takes a tap on a mode card through to a loaded battle. Start looks up the mode, checks the
 * player's chapter and takes the price, then LoadBattle announces the game and loads the scene
 * behind the loading screen. A player who cannot pay is sent to a refill window instead. The
 * remaining handlers open those refill windows from the header and lead back to the main menu.
 */
#include "hub/start_game/start_game_controller.h"

#include "frame/mediators/mediators_enums.h"

namespace Meta::StartGame::inline Controllers {

using Common::Currency::ECurrencyType;
using Common::GameMode::EGameType;
using Common::Mediators::ESceneType;
using Common::Sound::ESound;
using UI::EUIMetaWindow;

namespace {

// Types other than HeroVsHero and Adventure fall through to the Classic scene, so a new game type
// loads Classic until it gets a branch here.
ESceneType SceneOf(EGameType type) {
  if (type == EGameType::HeroVsHero) return ESceneType::HeroVsHero;
  return type == EGameType::Adventure ? ESceneType::Adventure : ESceneType::Classic;
}

}

StartGameController::StartGameController(IStartGameView& view, Common::Currency::ICurrencyStorage& currencies,
                                         const Common::DataProviders::IStartGameDataProvider& modes,
                                         UI::IUIMetaManager& windows,
                                         Common::LoadingScreen::LoadingScreenView& loadingScreen,
                                         Common::Sound::ISoundController& sound,
                                         const Common::DataProviders::ICurrencyDataProvider& currencyData,
                                         ISceneLoader& scenes)
    : _currencies(currencies),
      _modes(modes),
      _windows(windows),
      _loadingScreen(loadingScreen),
      _sound(sound),
      _currencyData(currencyData),
      _scenes(scenes) {
  // The list is walked once, so the cards must already be in the view when the controller is
  // built.
  for (StartGameView* card : view.StartGameViews()) {
    _subscriptions += card->OnClick.Subscribe([this](EGameType type) { Start(type); });
  }
  _subscriptions += view.OnClose.Subscribe([this] { Close(); });
  _subscriptions += view.OnEnergyClick.Subscribe([this] { _windows.ShowPanel(EUIMetaWindow::EnergyRecovery); });
  _subscriptions += view.OnTicketClick.Subscribe([this] { _windows.ShowPanel(EUIMetaWindow::TicketRecovery); });
  _subscriptions += windows.OnWindowShow.Subscribe([this](EUIMetaWindow window) {
    if (window == EUIMetaWindow::StartGame) _sound.PlayClip(ESound::UI_Change);
  });
}

void StartGameController::Start(EGameType type) {
  const Common::DataProviders::StartGameData* mode = _modes.GetGameData(type);
  // The Stage balance serves as the player's chapter: a mode that needs chapter 3 is refused at 2
  // and allowed at 3.
  if (!mode || _currencies.GetCurrency(ECurrencyType::Stage) < mode->RequiredChapter) return;

  const bool costsEnergy = mode->Currency == ECurrencyType::Energy;
  // An energy mode costs nothing while energy is switched off; a mode with another currency is
  // charged regardless of that switch.
  if (!costsEnergy || _currencyData.EnergyData().IsEnabled) {
    if (!_currencies.HaveCurrencyForCost(mode->Currency, mode->RequiredCurrency)) {
      // Nothing has been spent at this point, and the player has to tap the card again after a
      // refill.
      _windows.ShowPanel(costsEnergy ? EUIMetaWindow::EnergyRecovery : EUIMetaWindow::TicketRecovery);
      return;
    }
    _currencies.SpendCurrency(mode->Currency, mode->RequiredCurrency);
  }
  LoadBattle(type);
}

// The loading screen blocks taps from its first moment, so the price cannot be charged twice.
void StartGameController::LoadBattle(EGameType type) {
  constexpr float FadeSeconds = 1;
  OnStartGame.Raise(type);
  _sound.SceneTransition(FadeSeconds);
  // The type is captured by value, because the callback may run after this method has returned.
  _loadingScreen.Show([this, type] { _scenes.LoadScene(Common::Mediators::SceneName(SceneOf(type))); }, FadeSeconds);
}

// The menu comes last: the hero can be turned again once it is reported as shown.
void StartGameController::Close() {
  _windows.HidePanel(EUIMetaWindow::StartGame);
  _sound.PlayClip(ESound::UI_Change);
  _windows.ShowPanel(EUIMetaWindow::MainMenu);
}

}
