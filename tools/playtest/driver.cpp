/*
 * Runs the game one frame at a time on a clock that moves only when told to. Starting builds a
 * fresh game on top of a store, a clock and pretended services that belong to the driver, so these
 * last from one game to the next. All waiting comes down to single steps, each of which moves the
 * clock, runs a frame and then turns a logged error into a failure. Drawing is separate from
 * stepping and sets up its window only when first asked.
 */
#include "playtest/driver.h"

#include "battle/world_state/world_state.h"
#include "frame/loading_screen/loading_screen_view.h"
#include "frame/mediators/mediators_enums.h"
#include "platform/core/numbers.h"
#include "platform/device/sqlite_preferences.h"
#include "platform/device/stand_ins.h"
#include "platform/device/window.h"
#include "platform/render/renderer.h"

namespace Playtest {

using Common::LoadingScreen::LoadingScreenView;
using Common::Mediators::ESceneType;

struct Driver::Outside {
  LoggedLinks Links;
  LoggedAnalytics Analytics;
  LoggedNotifications Notifications;
  LoggedReview Review;
  PretendedAds Ads;
};

struct Driver::Graphics {
  Graphics(int width, int height) : Picture(width, height), Painter(GameFiles::BesideProgram()) {}

  Window Picture;
  Renderer Painter;
};

Driver::Driver() : _store(std::make_unique<MemoryPreferences>()), _outside(std::make_unique<Outside>()) {
  // The error is only noted here and thrown later by `FailOnLoggedError`, so no exception passes
  // through the game code that logs. Later errors do not replace the first.
  _logging = Log::OnMessage().Subscribe([this](ELogLevel level, std::string_view message) {
    Logged.emplace_back(message);
    if (level == ELogLevel::Error && !_loggedError) _loggedError = message;
  });
}

// Defined here because the owning pointers need the complete `Outside` and `Graphics`. Members go
// in reverse order of declaration, so the game is destroyed before the store and services it
// refers to.
Driver::~Driver() = default;

void Driver::SetSize(int width, int height) {
  _width = width;
  _height = height;
  if (_game) _game->Scene().Screen().FitInto(width, height);
  if (_graphics) _graphics->Picture.Resize(width, height);
}

void Driver::SetAds(Plugins::RewardedAd::EShowResult result) {
  // A running game was built with the options of its start. If adverts were on by then, their
  // result can still be changed at any time.
  if (_game && !Options.Ads) throw Failure("Adverts can be switched on only before the start");
  _outside->Ads.Result = result;
  Options.Ads = &_outside->Ads;
}

void Driver::UseStore(const std::string& file) {
  if (_game) throw Failure("The store can be changed only before the start");
  // The old one lets go first: it may be the same file.
  _store = std::make_unique<MemoryPreferences>();
  _store = std::make_unique<SqlitePreferences>(file);
}

// The start count fills the upper half of the seed: with `Seed` 1 the first start uses 1 and the
// second 4294967297.
void Driver::Start() {
  Quit();
  // Each start draws other numbers, as it would for a player, and yet one seed gives one series of games.
  const std::uint64_t seed = Seed + (std::uint64_t{static_cast<unsigned>(_starts++)} << 32);
  _game =
      std::make_unique<GameLoop>(Device{*_store, Clock, _outside->Links, _outside->Analytics, _outside->Notifications,
                                        _outside->Review, Audio, GameFiles::BesideProgram(), Info, seed},
                                 App::Emberroad(Options));
  _game->Scene().Screen().FitInto(_width, _height);
  _game->Start();
  FailOnLoggedError();
}

void Driver::Start(const std::string& scene) {
  Start();
  // The scene name is captured by value, since the callback may run after this function has
  // returned.
  Get<LoadingScreenView>().Show([this, scene] { _game->LoadScene(scene); }, 0);
  Step();
}

void Driver::Quit() {
  _game.reset();
  // Errors logged while the game was being torn down surface here.
  FailOnLoggedError();
}

GameLoop& Driver::Game() {
  if (!_game) throw Failure("The game is not running");
  return *_game;
}

// Several steps make one long frame, not several frames. The clock moves first, so the frame
// already sees the new time.
void Driver::Step(int steps) {
  Clock.Step(steps);
  BeforeStep.Raise();
  Game().RunFrame(static_cast<float>(steps) / StepsPerSecond);
  AfterStep.Raise();
  FailOnLoggedError();
}

void Driver::Wait(float seconds) {
  for (int steps = RoundToInt(seconds * StepsPerSecond); steps > 0; --steps) Step();
}

// The condition is tested before each step and once more after the last, so one that already holds
// costs no frame, and a limit of 0 still gets one test.
void Driver::Until(const std::function<bool()>& isTrue, std::string_view what, float mostSeconds) {
  for (int stepsLeft = RoundToInt(mostSeconds * StepsPerSecond); !isTrue(); --stepsLeft) {
    if (stepsLeft <= 0) throw Failure(Format("Waited {0} s in vain for {1}", mostSeconds, what));
    Step();
  }
}

void Driver::UntilScene(std::string_view name) {
  Until([&] { return Game().ActiveSceneName() == name; }, Format("the scene {0}", name));
}

void Driver::UntilPhase(Game::WorldState::EWorldState phase) {
  const auto isInPhase = [&] {
    // The scene is tested first, so that the battle's controller is asked for only in a battle.
    return IsInBattle() && Get<Game::WorldState::IWorldStateProxyController>().CurrentState() == phase;
  };
  Until(isInPhase, Format("the phase {0}", phase));
}

void Driver::UntilShown(std::string_view path) {
  Until([&] { return IsShown(path); }, Format("{0} to show", path));
}

bool Driver::IsChangingScene() {
  return Game().ActiveSceneName() == SceneName(ESceneType::Preloader) || Get<LoadingScreenView>().Object().ActiveSelf();
}

// Every scene other than the preloader and the hub counts as a battle.
bool Driver::IsInBattle() {
  const std::string& scene = Game().ActiveSceneName();
  return scene != SceneName(ESceneType::Preloader) && scene != SceneName(ESceneType::Meta);
}

int Driver::Draw() {
  if (!_graphics) _graphics = std::make_unique<Graphics>(_width, _height);
  _graphics->Painter.Draw(Game().Scene());
  _graphics->Picture.Present();
  FailOnLoggedError();
  return _graphics->Painter.DrawCalls();
}

void Driver::Shot(const std::string& file) {
  Draw();
  _graphics->Picture.SavePng(file);
}

int Driver::CountLogged(std::string_view part) const {
  return static_cast<int>(
      std::count_if(Logged.begin(), Logged.end(), [&](const auto& line) { return line.find(part) != line.npos; }));
}

void Driver::FailOnLoggedError() {
  // The error is cleared as it is taken, so it fails one command and does not come back in the
  // next.
  if (const auto error = std::exchange(_loggedError, std::nullopt))
    throw Failure("The game logged an error: " + *error);
}

}
