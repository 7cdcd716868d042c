#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/container.h"
#include "platform/core/date_time.h"
#include "platform/core/device_info.h"
#include "platform/core/game_files.h"
#include "platform/core/ordered_map.h"
#include "platform/core/outside_services.h"
#include "platform/core/preferences.h"
#include "platform/scene/scene.h"
#include "platform/ui/pointer_router.h"

inline namespace Platform {

/// All that the game gets from the machine it runs on, real or pretended.
struct Device {
  IPreferences& Preferences;
  IClock& Clock;
  ILinkOpener& Links;
  IAnalyticsService& Analytics;
  INotificationService& Notifications;
  IReviewService& Review;
  /// Null without a sound card.
  IAudioOutput* Audio;
  GameFiles Files;
  DeviceInfo Info;
  std::uint64_t Seed;
};

/// A game as the engine sees it: the bindings of the root container and those of each scene, the first scene first.
struct GameSetup {
  using Bindings = std::function<void(Container&)>;

  Bindings Root;
  OrderedMap<std::string, Bindings> Scenes;
};

/// Runs a game frame by frame. It owns the scene and both containers, and neither draws nor reads a real clock.
class GameLoop final : public ISceneLoader {
 public:
  GameLoop(const Device& device, GameSetup setup);
  /// Quits in order: the quit notice, the unloading, and a last sync of the save.
  ~GameLoop() override;

  Platform::Scene& Scene() { return _scene; }
  PointerRouter& Pointer() { return _pointer; }
  /// The running scene's container.
  Container& Services() { return *_sceneServices; }

  /// Builds the root container and loads the first scene. Throws when either fails.
  void Start();
  void RunFrame(float seconds);
  void SetInBackground(bool isInBackground);

  void LoadScene(std::string name) override { _requestedScene = std::move(name); }
  const std::string& ActiveSceneName() const override { return _activeScene; }

 private:
  void BindEngine();
  void EnterScene(const std::string& name);
  void UnloadScene();

  Device _device;
  GameSetup _setup;
  Random _random;
  Platform::Scene _scene;
  PointerRouter _pointer;
  Container _rootServices;
  std::unique_ptr<Container> _sceneServices;
  std::string _activeScene;
  std::optional<std::string> _requestedScene;
};

}
