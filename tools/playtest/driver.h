#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game.h"
#include "battle/world_state/world_state_enums.h"
#include "playtest/pretended_device.h"

namespace Playtest {

/// A command could not be carried out, or the game logged an error.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Plays the whole game on a virtual clock, through real pointer hits. Whatever cannot be done throws `Failure`.
///
/// A path names active objects from the top down and may skip levels: "Result/ClaimRewardButton". Points and distances
/// are pixels of a screenshot, from its top left corner.
class Driver {
 public:
  Driver();
  ~Driver();

  /// Carries out the commands of a script, one a line, and returns what they print.
  std::string Run(std::string_view script);

  // The device and the build to pretend. The seed, the options and the store count from the next start.
  std::uint64_t Seed = 1;
  App::BuildOptions Options;
  DeviceInfo Info;
  VirtualClock Clock;
  /// A sound card, which must outlive the game.
  IAudioOutput* Audio = nullptr;
  void SetSize(int width, int height);
  void SetAds(Plugins::RewardedAd::EShowResult result);
  /// A save file in place of memory.
  void UseStore(const std::string& file);
  IPreferences& Store() { return *_store; }

  bool IsRunning() const { return _game != nullptr; }
  /// Boots into the preloader. A game that is running quits first, and the save is kept.
  void Start();
  /// Boots, then goes straight to a scene.
  void Start(const std::string& scene);
  void Quit();
  GameLoop& Game();
  /// A service of the running scene or of the whole game.
  template <class T>
  T& Get() {
    return Game().Services().Resolve<T>();
  }

  /// Around each frame of the game, whichever command runs it.
  Event<> BeforeStep, AfterStep;
  /// Runs one frame, as long as so many steps.
  void Step(int steps = 1);
  void Wait(float seconds);
  void Until(const std::function<bool()>& isTrue, std::string_view what, float mostSeconds = 600);
  void UntilScene(std::string_view name);
  void UntilPhase(Game::WorldState::EWorldState phase);
  void UntilShown(std::string_view path);
  /// Whether the preloader or the loading overlay is up.
  bool IsChangingScene();
  bool IsInBattle();

  /// The active objects that fit a path, those nearest the top first.
  std::vector<SceneObject*> FindAll(std::string_view path);
  SceneObject& Find(std::string_view path);
  /// A path that is only a window's identifier means the window, and not the button that opens it.
  bool IsShown(std::string_view path);
  /// The texts in and under an object, without their tags, joined by blanks.
  std::string TextOf(std::string_view path);

  /// Whether a tap would reach the target now.
  bool CanTap(std::string_view path);
  /// Waits out a scene change and gives an opening window a moment, then taps.
  void Tap(std::string_view path);
  /// Taps only if the target can be tapped now, and tells whether it could.
  bool TryTap(std::string_view path);
  bool TryTap(SceneObject& target);
  void Tap(Vector2 point);
  void Drag(std::string_view path, Vector2 distance);
  void Drag(Vector2 from, Vector2 distance);
  void Key(EKey key);
  void Type(std::string_view text);

  /// Between a point of the game's screen and one of a screenshot.
  Vector2 ToPicture(Vector2 screenPoint);
  Vector2 ToScreen(Vector2 picturePoint);
  /// Draws a frame and returns its draw calls.
  int Draw();
  void Shot(const std::string& file);

  /// The game's log since the driver was made or the list was last cleared.
  std::vector<std::string> Logged;
  int CountLogged(std::string_view part) const;

 private:
  struct Outside;
  struct Graphics;

  std::optional<Vector2> PointToTap(SceneObject& target);
  SceneObject& WaitToTap(std::string_view path);
  void StepPointer(Vector2 screenPoint, bool isHeld);
  void FailOnLoggedError();

  int _width = 540;
  int _height = 960;
  std::optional<std::string> _loggedError;
  Subscription _logging;
  std::unique_ptr<IPreferences> _store;
  std::unique_ptr<Outside> _outside;
  std::unique_ptr<Graphics> _graphics;
  std::unique_ptr<GameLoop> _game;
  int _starts = 0;
};

}
