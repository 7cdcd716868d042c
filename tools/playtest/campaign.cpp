/*
 * Plays a planned number of battles and builds a text report from them. For each battle it picks a
 * mode from the plan and the results so far, lets the player fight, updates the scores and then
 * spends the winnings before the line is written. The scores and the losing streak are the only
 * memory that steers the next choice of mode. The save must hold the wanted hero before the first
 * battle, so that is settled first.
 */
#include "playtest/campaign.h"

#include "frame/data_providers/character_data.h"
#include "playtest/player.h"
#include "progression/character/character.h"

namespace Playtest {
namespace {

using Common::Character::ICharacterDataStorage;
using Common::Currency::ECurrencyType;
using Common::GameMode::EGameType;

/// One run of a plan: decides what the player does next, and keeps the score.
class Campaign {
 public:
  Campaign(Driver& driver, const CampaignPlan& plan) : _driver(driver), _player(driver), _plan(plan) {}

  std::string Play() {
    TakeHero();
    std::string report;
    for (int battle = 1; battle <= _plan.Battles; ++battle) report += Format("Battle {0}: {1}\n", battle, PlayBattle());
    return report + Summary();
  }

 private:
  struct Score {
    int Played = 0;
    int Won = 0;
  };

  // The roster can be read only in a running game, so the menu comes first. The save is rewritten
  // after the game has quit, and the game that follows starts from the new record.
  void TakeHero() {
    _player.ReturnToMainMenu();
    const auto chosen = _driver.Get<ICharacterDataStorage>().SelectedCharacter();
    if (chosen == _plan.Hero) return;
    _driver.Quit();
    // This replaces the whole record: only the hero chosen before and the wanted one stay bought.
    _driver.Store().SetString(
        "CharactersDataStorage",
        Format(R"({"SelectedCharacter": "{0}", "BoughtCharacters": ["{1}", "{0}"]})", _plan.Hero, chosen));
    _player.ReturnToMainMenu();
  }

  // An Adventure goes before a duel, and a Classic battle is what remains when neither is wanted
  // or can start.
  EGameType NextMode() {
    constexpr int LossesBeforeAdventure = 2;
    // A mode enters the scores with its first battle, so a missing entry means that no Adventure
    // has been played yet.
    const bool wantsAdventure = !_scores.Contains(EGameType::Adventure) || _lossesInARow >= LossesBeforeAdventure;
    if (_plan.Adventures && wantsAdventure && _player.CanStart(EGameType::Adventure)) return EGameType::Adventure;
    return _plan.Duels && _player.CanStart(EGameType::HeroVsHero) ? EGameType::HeroVsHero : EGameType::Classic;
  }

  std::string PlayBattle() {
    const EGameType mode = NextMode();
    // Read before the fight, so that the report names the chapter that was fought even if the
    // result moves the stage on.
    const int chapter = _player.Amount(ECurrencyType::Stage);
    _player.StartBattle(mode);
    const BattleOutcome outcome = _player.Fight();
    ++_scores[mode].Played;
    _scores[mode].Won += outcome.IsWon;
    // Only Classic defeats add up. Two of them make 2, which calls for an Adventure, and that
    // Adventure sets the count back to 0 whether it is won or lost.
    _lossesInARow = mode == EGameType::Classic && !outcome.IsWon ? _lossesInARow + 1 : 0;
    // This comes before the line is put together, so the level, gold and gems in it are what is
    // left after spending.
    PrepareNextBattle();

    return Format("{0} in chapter {1} {2} at wave {3} in {4} s, lowest health {5}%; ", mode, chapter,
                  outcome.IsWon ? "won" : "lost", outcome.Wave, outcome.Seconds, outcome.LowestHealth) +
           Format("level {0}, {1} gold, {2} gems", _player.Amount(ECurrencyType::Level),
                  _player.Amount(ECurrencyType::Soft), _player.Amount(ECurrencyType::Hard));
  }

  void PrepareNextBattle() {
    _player.ClaimTasks();
    // Gems are saved up until the road gets hard.
    if (_lossesInARow > 0) _player.BuyBox();
    if (_plan.Equips) {
      // Equipping runs again after crafting, so that new items can be worn in the next battle.
      _player.Equip();
      _player.WreckAndCraft();
      _player.Equip();
    }
    _player.ChooseSkills();
    _player.ReturnToMainMenu();
    // Only the first such chapter is kept, and it is judged by what is left after this round of
    // spending.
    if (!_nextHeroChapter && CanAffordAHero()) _nextHeroChapter = _player.Amount(ECurrencyType::Stage);
  }

  bool CanAffordAHero() {
    const auto& roster = _driver.Get<ICharacterDataStorage>();
    return std::ranges::any_of(_driver.Get<Common::DataProviders::ICharacterRoleDataProvider>().Heroes(),
                               [&](auto hero) { return !roster.IsBought(hero) && roster.HaveCurrencyForBuy(hero); });
  }

  std::string Summary() {
    std::string summary = Format("{0} reached chapter {1}", _plan.Hero, _player.Amount(ECurrencyType::Stage));
    for (const auto& [mode, score] : _scores) summary += Format("; {0} won {1} of {2}", mode, score.Won, score.Played);
    if (_nextHeroChapter) summary += Format("; could afford another hero in chapter {0}", *_nextHeroChapter);
    return summary + "\n";
  }

  Driver& _driver;
  Player _player;
  CampaignPlan _plan;
  OrderedMap<EGameType, Score> _scores;
  int _lossesInARow = 0;
  std::optional<int> _nextHeroChapter;
};

}

std::string PlayCampaign(Driver& driver, const CampaignPlan& plan) { return Campaign(driver, plan).Play(); }

}
