/*
 * Declares the controller behind the mode cards and the header buttons. Its constructor subscribes
 * to the view, and from then on events drive it. A card's tap goes to Start and from there to
 * LoadBattle, while a closing tap goes to Close.
 */
#pragma once

#include "frame/currency/currency.h"
#include "frame/data_providers/currency_data.h"
#include "frame/data_providers/game_data.h"
#include "frame/loading_screen/loading_screen_view.h"
#include "frame/sound/sound.h"
#include "hub/start_game/start_game_views.h"
#include "platform/scene/scene.h"

namespace Meta::StartGame::inline Controllers {

/// Charges the entry price of a tapped card and loads its battle, or offers the refill that the player lacks.
class StartGameController final : public IStartGameController {
 public:
  StartGameController(IStartGameView& view, Common::Currency::ICurrencyStorage& currencies,
                      const Common::DataProviders::IStartGameDataProvider& modes, UI::IUIMetaManager& windows,
                      Common::LoadingScreen::LoadingScreenView& loadingScreen, Common::Sound::ISoundController& sound,
                      const Common::DataProviders::ICurrencyDataProvider& currencyData, ISceneLoader& scenes);

 private:
  // Does nothing when the mode has no data or the player's chapter is too low.
  void Start(Common::GameMode::EGameType type);
  // Makes no checks of its own, so the price must be settled before the call.
  void LoadBattle(Common::GameMode::EGameType type);
  void Close();

  Common::Currency::ICurrencyStorage& _currencies;
  const Common::DataProviders::IStartGameDataProvider& _modes;
  UI::IUIMetaManager& _windows;
  Common::LoadingScreen::LoadingScreenView& _loadingScreen;
  Common::Sound::ISoundController& _sound;
  const Common::DataProviders::ICurrencyDataProvider& _currencyData;
  ISceneLoader& _scenes;
  Subscriptions _subscriptions;
};

}
