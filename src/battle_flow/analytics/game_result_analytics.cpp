/*
 * Listens to the battle's result, pause, reward and hero window controllers and sends one
 * analytics event for each thing they announce. The end and leave reports start from the same
 * description of the battle and add the opponent, and the end report also adds an estimate of the
 * pay. The other two send only the stage and a few values. Everything not passed in by an event is
 * read at the moment of reporting, so the figures are those that hold when the event is raised.
 */
#include "battle_flow/analytics/game_result_analytics.h"

#include "battle_flow/result/battle_pay.h"
#include "platform/core/numbers.h"

namespace Game::Analytics::inline Controllers {

using Common::Character::ECharacterParams;
using Common::GameMode::EGameType;

GameResultAnalytics::GameResultAnalytics(
    const Common::Analitycs::IAnalyticsHelper& helper, Common::Analitycs::IAnalyticsMediator& mediator,
    Pause::IPauseController& pause, Result::IResultController& result, Result::IResultRewardController& rewards,
    HeroInfo::IHeroInfoButtonController& heroInfo, const Level::ILevelController& level,
    const Common::Character::ICharacterDataStorage& roster, const Characters::ICharacterStorage& characters,
    const Characters::IHeroSpawn& opponent, const Common::DataProviders::IResultRewardDataProvider& terms,
    const Result::IAwardsCollectorController& awards, const Common::Currency::ICurrencyStorage& currencies,
    const Common::ExpCalculator::IExpCalculatorController& expCurve)
    : _helper(helper),
      _mediator(mediator),
      _level(level),
      _roster(roster),
      _characters(characters),
      _opponent(opponent),
      _terms(terms),
      _awards(awards),
      _currencies(currencies),
      _expCurve(expCurve) {
  _subscriptions += result.OnEndGame.Subscribe([this](bool isWin, EGameType gameType) { ReportEnd(isWin, gameType); });
  _subscriptions += pause.OnGameLeave.Subscribe([this](EGameType gameType) { ReportLeave(gameType); });
  _subscriptions += heroInfo.OnHeroInfoOpen.Subscribe([this] { ReportHeroInfo(); });
  _subscriptions +=
      rewards.OnDoubleRewarded.Subscribe([this](const std::string& mode, int soft) { ReportDoubled(mode, soft); });
}

void GameResultAnalytics::ReportEnd(bool isWin, EGameType gameType) {
  // An estimate, which goes by the Classic terms in every game type.
  const Result::BattlePay pay(_terms, EGameType::Classic, isWin, _awards.EnemiesKilled());
  AnalyticsParameters parameters = DescribeBattle(gameType);
  parameters["collect_soft"] = pay.Soft();
  // A defeat leaves this key out altogether instead of sending a zero.
  if (isWin) parameters["collect_hard"] = pay.Hard();
  // Reaching the remaining experience exactly is enough: with 40 left, a pay of 40 counts as a
  // level-up and 39 does not. A first victory counts whatever the experience.
  parameters["level_up"] = Result::IsFirstVictory(gameType, isWin, _currencies) ||
                           pay.Exp() >= Result::ExpToNextLevel(_currencies, _expCurve);
  parameters["enemy"] = OpponentName();
  _mediator.ReportEvent(isWin ? "Game_game_win" : "Game_game_lost", parameters);
}

void GameResultAnalytics::ReportLeave(EGameType gameType) {
  // Leaving sends no pay figures, only the state of the battle and the opponent.
  AnalyticsParameters parameters = DescribeBattle(gameType);
  parameters["enemy"] = OpponentName();
  _mediator.ReportEvent("Game_game_leave", parameters);
}

void GameResultAnalytics::ReportHeroInfo() {
  AnalyticsParameters parameters;
  _helper.SetStage(parameters);
  parameters["hero_type"] = EnumName(_roster.SelectedCharacter());
  _mediator.ReportEvent("Game_ui_open_hero", parameters);
}

// Both values come with the event, so the report shows what the reward controller announced and
// not a new calculation.
void GameResultAnalytics::ReportDoubled(const std::string& mode, int soft) {
  AnalyticsParameters parameters;
  _helper.SetStage(parameters);
  parameters["mode"] = mode;
  parameters["reward_soft"] = soft;
  _mediator.ReportEvent("Double_coins", parameters);
}

AnalyticsParameters GameResultAnalytics::DescribeBattle(EGameType gameType) const {
  // The player's character must already exist here, because its model is read straight away.
  const auto& hero = _characters.Player()->Model();
  AnalyticsParameters parameters;
  _helper.SetStage(parameters);
  parameters["mode"] = EnumName(gameType);
  parameters["hero_type"] = EnumName(_roster.SelectedCharacter());
  // Health is rounded to a whole number first, so 57.6 is sent as 58, while the maximum below goes
  // out as the model holds it.
  parameters["hp"] = static_cast<double>(RoundToInt(hero[ECharacterParams::Hp]));
  parameters["max_hp"] = hero[ECharacterParams::MaxHp];
  parameters["stage_step"] = _level.LevelWave();
  return parameters;
}

std::string GameResultAnalytics::OpponentName() const {
  const auto type = _opponent.CharacterType();
  // The dash keeps the `enemy` key filled when the spawn has no character type to give.
  return type ? EnumName(*type) : "-";
}

}
