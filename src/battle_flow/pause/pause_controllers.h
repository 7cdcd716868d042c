#pragma once

#include <string>

#include "battle/time_scale/time_scale.h"
#include "battle/ui/ui.h"
#include "battle_flow/level/level.h"
#include "battle_flow/pause/pause.h"
#include "battle_flow/pause/pause_views.h"
#include "battle_flow/result/hub_return.h"
#include "frame/currency/currency.h"
#include "frame/localization/localization.h"

namespace Game::Pause::inline Controllers {

/// What the pause windows of all game types work with.
struct PauseServices {
  PauseCanvasView& Window;
  UI::IUIGameManager& Windows;
  TimeScale::ITimeScaleController& TimeScale;
  Common::Sound::ISoundController& Sound;
  Common::Localization::ILocalization& Localization;
  Result::HubReturn& Exit;
};

/// The pause window: go on, open the settings, or abandon the battle for nothing.
class PauseWindowController : public IPauseController {
 protected:
  PauseWindowController(Common::GameMode::EGameType gameType, const PauseServices& services);

  /// Where in the battle the player is.
  virtual std::string ChapterCaption() const = 0;

  const PauseServices& _services;

 private:
  void Continue();
  void OpenSettings();
  void Leave();
  void WriteCaption();

  Common::GameMode::EGameType _gameType;
  Subscriptions _subscriptions;
};

/// The pause of a Classic chapter, captioned with the chapter and its wave.
class PauseController final : public PauseWindowController {
 public:
  PauseController(const PauseServices& services, const Level::ILevelController& level,
                  const Common::Currency::ICurrencyStorage& currencies)
      : PauseWindowController(Common::GameMode::EGameType::Classic, services), _level(level), _currencies(currencies) {}

 private:
  std::string ChapterCaption() const override;

  const Level::ILevelController& _level;
  const Common::Currency::ICurrencyStorage& _currencies;
};

/// The pause of a duel, which has no caption.
class PauseHeroController final : public PauseWindowController {
 public:
  explicit PauseHeroController(const PauseServices& services)
      : PauseWindowController(Common::GameMode::EGameType::HeroVsHero, services) {}

 private:
  std::string ChapterCaption() const override { return ""; }
};

/// The pause of an adventure, captioned with the stage.
class PauseAdventureController final : public PauseWindowController {
 public:
  PauseAdventureController(const PauseServices& services, const Level::ILevelController& level)
      : PauseWindowController(Common::GameMode::EGameType::Adventure, services), _level(level) {}

 private:
  std::string ChapterCaption() const override;

  const Level::ILevelController& _level;
};

}
