/*
 * Declares the reporter of battle results. Its constructor connects each announcement to one of
 * the private report methods, and from then on it is driven by events alone. The references it
 * stores are only read when a report is made, except for the mediator, which sends it.
 */
#pragma once

#include <string>

#include "battle/characters/characters.h"
#include "battle_flow/hero_info/hero_info.h"
#include "battle_flow/level/level.h"
#include "battle_flow/pause/pause.h"
#include "battle_flow/result/result.h"
#include "frame/analytics/analytics.h"
#include "frame/currency/currency.h"
#include "frame/data_providers/reward_data.h"
#include "frame/exp_calculator/exp_calculator.h"
#include "progression/character/character.h"

namespace Game::Analytics::inline Controllers {

/// Reports how a battle ends, the doubled reward and looks at the hero window.
class GameResultAnalytics {
 public:
  // Pause, result, rewards and hero info are used here only to subscribe. The other arguments are
  // kept by reference and must outlive the reporter.
  GameResultAnalytics(const Common::Analitycs::IAnalyticsHelper& helper,
                      Common::Analitycs::IAnalyticsMediator& mediator, Pause::IPauseController& pause,
                      Result::IResultController& result, Result::IResultRewardController& rewards,
                      HeroInfo::IHeroInfoButtonController& heroInfo, const Level::ILevelController& level,
                      const Common::Character::ICharacterDataStorage& roster,
                      const Characters::ICharacterStorage& characters, const Characters::IHeroSpawn& opponent,
                      const Common::DataProviders::IResultRewardDataProvider& terms,
                      const Result::IAwardsCollectorController& awards,
                      const Common::Currency::ICurrencyStorage& currencies,
                      const Common::ExpCalculator::IExpCalculatorController& expCurve);

 private:
  void ReportEnd(bool isWin, Common::GameMode::EGameType gameType);
  void ReportLeave(Common::GameMode::EGameType gameType);
  void ReportHeroInfo();
  void ReportDoubled(const std::string& mode, int soft);
  // The part shared by the end and leave reports; callers add their own keys to the returned copy.
  AnalyticsParameters DescribeBattle(Common::GameMode::EGameType gameType) const;
  std::string OpponentName() const;

  const Common::Analitycs::IAnalyticsHelper& _helper;
  Common::Analitycs::IAnalyticsMediator& _mediator;
  const Level::ILevelController& _level;
  // Gives the type of the selected hero, while `_characters` gives the hero in battle with its
  // current health.
  const Common::Character::ICharacterDataStorage& _roster;
  const Characters::ICharacterStorage& _characters;
  const Characters::IHeroSpawn& _opponent;
  // This and the next three serve only the pay and level-up estimate in `ReportEnd`.
  const Common::DataProviders::IResultRewardDataProvider& _terms;
  const Result::IAwardsCollectorController& _awards;
  const Common::Currency::ICurrencyStorage& _currencies;
  const Common::ExpCalculator::IExpCalculatorController& _expCurve;
  Subscriptions _subscriptions;
};

}
