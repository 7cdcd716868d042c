#pragma once

#include "battle/characters/characters.h"
#include "battle/ui/ui.h"
#include "battle_flow/level/level.h"
#include "battle_flow/result/exp_bar_animator.h"
#include "battle_flow/result/hub_return.h"
#include "battle_flow/result/result.h"
#include "frame/localization/localization.h"
#include "progression/info/info.h"
#include "progression/reward/reward.h"

namespace Game::Result::inline Controllers {

/// What the result windows of all game types work with.
struct ResultWindowServices {
  ResultCanvasView& Window;
  /// Being created first, it grants the rewards at a claim before the window hears of the click.
  IResultRewardController& Outcome;
  Common::Reward::IRewardController& Rewards;
  Common::Currency::ICurrencyStorage& Currencies;
  ExpBarAnimator& ExpBar;
  HubReturn& Exit;
  UI::IUIGameManager& Windows;
  Common::Info::IPopupHandler& Popups;
  const Common::Localization::ILocalization& Localization;
  const Common::Localization::ILocalizationReward& RewardNames;
  Common::Sound::ISoundController& Sound;
};

/// Opens the result window once the rewards are laid out, and at the claim advances the campaign and leaves.
class ResultWindowController : public IResultController {
 protected:
  ResultWindowController(Common::GameMode::EGameType gameType, const ResultWindowServices& services);

  virtual const char* TitleKey(bool isWon) const = 0;
  /// From 1 to 3.
  virtual int StarCount() const = 0;

 private:
  void Open();
  void ShowExperience();
  void Claim();

  Common::GameMode::EGameType _gameType;
  const ResultWindowServices& _services;
  Common::ExpCalculator::ExpData _expData;
  Subscription _claimClicked;
  Subscriptions _subscriptions;
};

/// The result of a battle of fixed length, rated by the share of its enemies that fell.
class WaveResultController : public ResultWindowController {
 protected:
  WaveResultController(Common::GameMode::EGameType gameType, const ResultWindowServices& services,
                       const IAwardsCollectorController& awards, const Characters::ICharacterSpawnController& spawner)
      : ResultWindowController(gameType, services), _awards(awards), _spawner(spawner) {}

 private:
  const char* TitleKey(bool isWon) const override { return isWon ? "UI/CHAPTER_CLEAR" : "UI/CHAPTER_FAIL"; }
  int StarCount() const override;

  const IAwardsCollectorController& _awards;
  const Characters::ICharacterSpawnController& _spawner;
};

/// The result of a Classic chapter.
class ResultController final : public WaveResultController {
 public:
  ResultController(const ResultWindowServices& services, const IAwardsCollectorController& awards,
                   const Characters::ICharacterSpawnController& spawner)
      : WaveResultController(Common::GameMode::EGameType::Classic, services, awards, spawner) {}
};

/// The result of a duel.
class HeroResultController final : public WaveResultController {
 public:
  HeroResultController(const ResultWindowServices& services, const IAwardsCollectorController& awards,
                       const Characters::ICharacterSpawnController& spawner)
      : WaveResultController(Common::GameMode::EGameType::HeroVsHero, services, awards, spawner) {}
};

/// The result of an adventure, rated by the stage reached.
class AdventureResultController final : public ResultWindowController {
 public:
  AdventureResultController(const ResultWindowServices& services, const Level::ILevelController& level)
      : ResultWindowController(Common::GameMode::EGameType::Adventure, services), _level(level) {}

 private:
  const char* TitleKey(bool isWon) const override { return isWon ? "UI/COMPLETED" : "UI/FAILED"; }
  int StarCount() const override;

  const Level::ILevelController& _level;
};

}
