/*
 * Turns the text of a script into calls on the driver. Each line becomes a reader that hands out
 * its words from left to right; the first word picks the command, and the command takes its own
 * arguments from the same reader. Whatever is left in the reader afterwards counts as an error, so
 * a command has to consume exactly what it understands. Printed text is gathered over all lines,
 * and a failure ends the script with the offending line in its message.
 */
#include <optional>
#include <utility>

#include "platform/core/game_files.h"
#include "playtest/bench/bench.h"
#include "playtest/campaign.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/reports.h"

namespace Playtest {
namespace {

/// One line of a script, read word by word.
class Command {
 public:
  explicit Command(std::string_view line) : _rest(Trim(line)) {}

  bool IsOver() const { return _rest.empty(); }
  // Without a blank the search gives `npos`, and `substr` then returns all that is left.
  std::string_view Peek() const { return _rest.substr(0, _rest.find(' ')); }
  // Emptying the reader matters: a command that takes the rest of its line would otherwise be
  // reported for having too many arguments.
  std::string Rest() { return std::string(std::exchange(_rest, {})); }

  std::string Word() {
    if (IsOver()) throw Failure("An argument is missing");
    const std::string word(Peek());
    // Trimming again keeps the remainder free of leading blanks, so several blanks between words
    // count as one and `IsOver` is true after the last word.
    _rest = Trim(_rest.substr(word.size()));
    return word;
  }

  /// The next word as `parse` understands it.
  template <class Parse>
  auto Parsed(Parse parse) {
    const std::string word = Word();
    const auto value = parse(word);
    if (!value) throw Failure(Format("\"{0}\" is not a valid argument", word));
    return *value;
  }

  int Integer() { return Parsed(ParseInteger); }
  float Number() { return Parsed(ParseNumber); }
  // The braces guarantee that x is read before y; arguments in parentheses could be evaluated in
  // either order.
  Vector2 Point() { return Vector2{Number(), Number()}; }

 private:
  std::string_view _rest;
};

std::string ReadFile(const std::string& path) {
  std::optional<std::string> contents = FileContents(path);
  if (!contents) throw Failure("Cannot read " + path);
  return std::move(*contents);
}

void SetClock(Driver& driver, Command& command) {
  // A sign means a move relative to the present time, and a word without one is a date to set.
  if (!command.Peek().starts_with('+') && !command.Peek().starts_with('-')) {
    return driver.Clock.Set(command.Parsed(ParseDateTime));
  }
  // Only a plus is cut off: "+90" is parsed as 90, while "-90" keeps its sign and moves the clock
  // back by 90 seconds.
  const auto parseMove = [](std::string_view word) { return ParseInteger(word.substr(word.starts_with('+'))); };
  driver.Clock.Move(std::chrono::seconds(command.Parsed(parseMove)));
}

void WaitUntil(Driver& driver, Command& command) {
  const std::string kind = command.Word();
  if (kind == "scene") return driver.UntilScene(command.Word());
  if (kind == "phase") return driver.UntilPhase(command.Parsed(ParseEnum<Game::WorldState::EWorldState>));
  if (kind == "shown") return driver.UntilShown(command.Word());
  throw Failure("One can wait until scene, phase or shown");
}

/// campaign HERO BATTLES [unequipped] [duels] [adventures]
CampaignPlan ReadCampaignPlan(Command& command) {
  // Initializers in braces run in the order written, so the hero is read before the number of
  // battles.
  CampaignPlan plan{.Hero = command.Parsed(ParseEnum<Common::Character::ECharacterType>), .Battles = command.Integer()};
  // The habits may come in any order, and repeating one changes nothing.
  while (!command.IsOver()) {
    const std::string habit = command.Word();
    if (habit == "unequipped") {
      plan.Equips = false;
    } else if (habit == "duels") {
      plan.Duels = true;
    } else if (habit == "adventures") {
      plan.Adventures = true;
    } else {
      throw Failure("A campaign can be unequipped, with duels or with adventures");
    }
  }
  return plan;
}

std::string LetMonkeyPlay(Driver& driver, int moves) {
  Monkey monkey(driver);
  monkey.Play(moves);
  monkey.ProveNoDeadEnd();
  return monkey.Report();
}

/// Carries out one command and returns what it prints.
std::string Execute(Driver& driver, Command& command) {
  const std::string name = command.Word();
  if (name == "tree") return DescribeInterface(driver);
  if (name == "fighters") return DescribeFighters(driver);
  if (name == "campaign") return PlayCampaign(driver, ReadCampaignPlan(command));
  if (name == "bench") return Bench(command.Rest());
  if (name == "monkey") return LetMonkeyPlay(driver, command.Integer());
  if (name == "get") {
    const std::string key = command.Word();
    return key + "=" + driver.Store().GetString(key) + "\n";
  }

  if (name == "seed") {
    driver.Seed = command.Integer();
  } else if (name == "size") {
    // The width is read in a statement of its own because the order in which a call evaluates its
    // arguments is not fixed.
    const int width = command.Integer();
    driver.SetSize(width, command.Integer());
  } else if (name == "debug") {
    driver.Options.DeveloperTools = command.Word() == "on";
  } else if (name == "ads") {
    driver.SetAds(command.Parsed(ParseEnum<Plugins::RewardedAd::EShowResult>));
  } else if (name == "store") {
    driver.UseStore(command.Rest());
  } else if (name == "set") {
    const std::string key = command.Word();
    // The value is the whole rest of the line, so it may contain blanks, and it is empty if
    // nothing follows the key.
    driver.Store().SetString(key, command.Rest());
  } else if (name == "config") {
    const auto type = command.Parsed(ParseEnum<Common::Config::EConfigType>);
    driver.Options.ConfigOverrides[type] = ReadFile(command.Rest());
  } else if (name == "clock") {
    SetClock(driver, command);
  } else if (name == "start") {
    command.IsOver() ? driver.Start() : driver.Start(command.Word());
  } else if (name == "quit") {
    driver.Quit();
  } else if (name == "wait") {
    driver.Wait(command.Number());
  } else if (name == "until") {
    WaitUntil(driver, command);
  } else if (name == "tap") {
    // A first word that is a number makes this a tap at a point: "tap 120 300" reads two numbers,
    // and anything else is a path of one word.
    ParseNumber(command.Peek()) ? driver.Tap(command.Point()) : driver.Tap(command.Word());
  } else if (name == "drag") {
    const std::string path = command.Word();
    driver.Drag(path, command.Point());
  } else if (name == "key") {
    driver.Key(command.Parsed(ParseEnum<EKey>));
  } else if (name == "type") {
    driver.Type(command.Rest());
  } else if (name == "shot") {
    driver.Shot(command.Rest());
  } else {
    throw Failure("There is no such command");
  }
  return "";
}

}

std::string Driver::Run(std::string_view script) {
  std::string printed;
  for (const std::string_view line : Split(script, '\n')) {
    Command command(line);
    // Blank lines and lines that start with # are passed over.
    if (command.IsOver() || command.Peek().starts_with('#')) continue;
    try {
      printed += Execute(*this, command);
      // This is known only after the command has run, so its effects have already taken place when
      // the failure is thrown.
      if (!command.IsOver()) throw Failure("There are too many arguments");
    } catch (const std::exception& failure) {
      // The message is prefixed with the line, to tell which command of a long script failed.
      throw Failure(Format("{0}: {1}", Trim(line), failure.what()));
    }
  }
  return printed;
}

}
