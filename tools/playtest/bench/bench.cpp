/*
 * Runs groups of measurements and writes their figures into one text report. Each group is a
 * function that fills the shared Figures, taking its numbers from child processes so that one
 * measurement does not warm up the next. The groups that measure long play also raise PeakMemory,
 * which is why the memory section has to come after them. A missed target is only marked in the
 * text and stops nothing.
 */
#include "playtest/bench/bench.h"

#include <fmt/core.h>

#include <algorithm>

#include "playtest/bench/processes.h"
#include "playtest/bench/timing.h"
#include "playtest/bench/trials.h"

namespace Playtest {
namespace {

using Common::Character::ECharacterType;
using Common::Mediators::ESceneType;

// Both budgets are in milliseconds.
constexpr float FrameBudget = 16.7f;
constexpr float LoadBudget = 100;

/// The lines of the report.
class Figures {
 public:
  const std::string& Text() const { return _text; }

  void Note(std::string_view name, float value, std::string_view unit) { _text += Line(name, value, unit) + "\n"; }
  void AtMost(std::string_view name, float value, std::string_view unit, float target) {
    Judge(Line(name, value, unit), "at most", target, value <= target);
  }
  void AtLeast(std::string_view name, float value, std::string_view unit, float target) {
    Judge(Line(name, value, unit), "at least", target, value >= target);
  }

  /// The highest that any measurement has reached.
  float PeakMemory = 0;

 private:
  // The name takes 62 columns and the value 8, so with a space the unit starts at column 72. Judge
  // pads the line to 78, which leaves 7 columns for the unit. A longer name is not cut but pushes
  // the rest to the right.
  static std::string Line(std::string_view name, float value, std::string_view unit) {
    return fmt::format("{:<62}{:>8.1f} {}", name, value, unit);
  }
  // The verdict rests on the unrounded value: 16.74 is printed as 16.7 and still misses a target
  // of 16.7.
  void Judge(const std::string& line, std::string_view bound, float target, bool isMet) {
    _text += fmt::format("{:<78}{:<8} {:<6}{}\n", line, bound, target, isMet ? "met" : "MISSED");
  }

  std::string _text;
};

void BenchLaunch(Figures& figures) {
  constexpr int Launches = 9;
  // All launches share this folder, so the game's first launch finds it without a save and later
  // ones find what earlier ones left.
  const TemporaryFolder userData;
  std::vector<float> bare, game;
  // The two programs take turns, so a slow spell of the machine weighs on both medians.
  for (int launch = 0; launch < Launches; ++launch) {
    bare.push_back(LaunchProgram("bare_window", userData).Milliseconds);
    game.push_back(LaunchProgram("emberroad", userData).Milliseconds);
  }
  figures.Note("Launch to first frame: a bare window, median", Median(bare), "ms");
  figures.Note("Launch to first frame: the game, median", Median(game), "ms");
  // Median sorts a copy, so the times are still in order of launch and the front one is the launch
  // into the fresh folder.
  figures.Note("Launch to first frame: the game, with no save yet", game.front(), "ms");
  figures.AtMost("Launch to first frame: against the bare window", Median(game) / Median(bare), "times", 2);
}

void BenchLoads(Figures& figures) {
  for (const ESceneType scene : EnumValues<ESceneType>()) {
    if (scene == ESceneType::Preloader) continue;
    const float time = InOwnProcess([=] { return TimeSceneLoad(scene); });
    figures.AtMost(Format("First load of {0}, with its first picture", SceneName(scene)), time, "ms", LoadBudget);
  }
}

void BenchUndrawn(Figures& figures) {
  figures.AtLeast("A full battle without drawing, against real time", InOwnProcess(TimeUndrawnBattle), "times", 200);
}

void BenchDrawn(Figures& figures) {
  struct Battle {
    ESceneType Scene;
    ECharacterType Hero;
    int Chapter;
  };
  using enum ECharacterType;
  constexpr auto Classic = ESceneType::Classic;
  // Every hero, and between them every arena.
  constexpr Battle Battles[] = {{Classic, Archer, 20},  {Classic, Paladin, 22}, {Classic, Mage, 25},
                                {Classic, Warrior, 26}, {Classic, Warlock, 28}, {ESceneType::HeroVsHero, Roge, 30}};
  BattleFrames busiest{};
  int mostDrawCalls = 0;
  for (const Battle& battle : Battles) {
    const BattleFrames frames =
        InOwnProcess([&] { return TimeDrawnBattle(battle.Scene, battle.Hero, battle.Chapter); });
    figures.Note(Format("Drawn battle: {0} in {1}, 99% of {2} frames", battle.Hero, battle.Scene, frames.Count),
                 frames.Percentile99, "ms");
    // The battle is chosen by its 99% figure, and its median and slowest frame are reported with
    // it. Another battle may have had a slower single frame.
    if (frames.Percentile99 > busiest.Percentile99) busiest = frames;
    mostDrawCalls = std::max(mostDrawCalls, frames.MostDrawCalls);
    figures.PeakMemory = std::max(figures.PeakMemory, frames.PeakMemory);
  }
  figures.Note("Busiest battle at 540x960: median frame", busiest.Median, "ms");
  figures.Note("Busiest battle at 540x960: slowest frame", busiest.Slowest, "ms");
  figures.AtMost("Busiest battle at 540x960: 99% of frames", busiest.Percentile99, "ms", FrameBudget);
  figures.AtMost("Most draw calls in a frame of any battle", static_cast<float>(mostDrawCalls), "", 100);
}

// Growth may be negative, which meets the target. Memory is a difference in megabytes, while both
// costs are percentages of the early cost.
void AddGrowth(Figures& figures, const std::string& name, const Growth& growth) {
  figures.AtMost(name + ": growth of memory", growth.Memory, "MB", 10);
  figures.AtMost(name + ": growth of a drawn frame's cost", growth.FrameCost, "%", 20);
  figures.Note(name + ": growth of the rules' share of it", growth.StepCost, "%");
  figures.PeakMemory = std::max(figures.PeakMemory, growth.PeakMemory);
}

void BenchAdventure(Figures& figures) {
  AddGrowth(figures, "200 Adventure stages", InOwnProcess([] { return MeasureAdventure(200); }));
}

void BenchTrips(Figures& figures) {
  AddGrowth(figures, "100 trips to a battle", InOwnProcess([] { return MeasureTrips(100); }));
}

void BenchInventory(Figures& figures) {
  constexpr float ActionBudget = 50;
  // One process goes through all the steps in turn, so its peak memory covers them together.
  const InventoryTimes times = InOwnProcess([] { return TimeInventory(1000); });
  figures.AtMost("1,000 items: first load of the hub", times.Loading, "ms", LoadBudget);
  figures.AtMost("1,000 items: opening the inventory", times.Opening, "ms", ActionBudget);
  figures.AtMost("1,000 items: equipping", times.Equipping, "ms", ActionBudget);
  figures.AtMost("1,000 items: auto-equip", times.AutoEquipping, "ms", ActionBudget);
  figures.AtMost("1,000 items: 99% of scrolling frames", times.Scrolling, "ms", FrameBudget);
  figures.PeakMemory = std::max(figures.PeakMemory, times.PeakMemory);
}

void AddPeakMemory(Figures& figures) {
  // The temporary folder lives until the end of this statement, and so outlasts the launch.
  const float bare = LaunchProgram("bare_window", TemporaryFolder()).Memory.Peak;
  figures.Note("Peak memory: a bare window", bare, "MB");
  // A peak of 130 MB beside a bare window of 60 MB counts as 70 and meets the target.
  figures.AtMost("Peak memory: the most of all games above, beyond that", figures.PeakMemory - bare, "MB", 80);
}

}

std::string Bench(std::string_view only) {
  // The groups run in this order, which is also the order of the report.
  constexpr std::pair<std::string_view, void (*)(Figures&)> Groups[] = {
      {"launch", BenchLaunch},       {"loads", BenchLoads}, {"headless", BenchUndrawn},   {"drawn", BenchDrawn},
      {"adventure", BenchAdventure}, {"trips", BenchTrips}, {"inventory", BenchInventory}};
  Figures figures;
  for (const auto& [name, measure] : Groups) {
    if (only.empty() || only == name) measure(figures);
  }
  // Each group writes at least one line, so an empty text means that the name matched none.
  if (figures.Text().empty()) throw Failure("There is no such group of figures");
  // The launch, loads and headless groups leave the peak at 0, so a run of one of these alone has
  // no memory section.
  if (figures.PeakMemory > 0) AddPeakMemory(figures);
  return figures.Text();
}

}
