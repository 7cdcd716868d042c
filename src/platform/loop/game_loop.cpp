/*
 * Drives the game with two containers: the root one lasts as long as the loop, and each scene gets
 * its own with the root as parent. Start must come before RunFrame, which ticks the scene's
 * container. LoadScene just notes a name, and RunFrame acts on it once the frame's updates are
 * over.
 */
#include "platform/loop/game_loop.h"

#include "platform/core/log.h"
#include "platform/scene/audio.h"

inline namespace Platform {

GameLoop::GameLoop(const Device& device, GameSetup setup)
    : _device(device),
      _setup(std::move(setup)),
      _random(device.Seed),
      _scene({.Audio = device.Audio, .Links = &device.Links}),
      _pointer(_scene) {
  // Flipping the seed's bits starts this generator apart from _random, though both derive from one
  // seed.
  _scene.Looks() = Random(~device.Seed);
}

GameLoop::~GameLoop() {
  Guarded([this] { _scene.OnApplicationQuit.Raise(); });
  UnloadScene();
  _rootServices.Dispose();
  _device.Preferences.Sync();
}

void GameLoop::Start() {
  _scene.Translations().Load(_device.Files);
  BindEngine();
  _setup.Root(_rootServices);
  _rootServices.Build();
  // Reads the first entry unchecked, so the setup must hold at least one scene.
  EnterScene(_setup.Scenes.begin()->first);
}

void GameLoop::RunFrame(float seconds) {
  _scene.Time().BeginFrame(seconds);
  Guarded([this] { _pointer.Route(); });
  _scene.UpdateComponents(EFramePhase::Update);
  Guarded([this] { _sceneServices->Tick(); });
  _scene.UpdateComponents(EFramePhase::Routines);
  _scene.UpdateComponents(EFramePhase::Animation);
  _scene.Tweens().Update();
  // Comes after all the phases, so that an object doomed in one of them is not destroyed while
  // they still run.
  _scene.DestroyDoomedObjects();
  _scene.Input().EndFrame();

  // The request is cleared before the new scene is entered, so a LoadScene call made while
  // entering is kept for the next frame. Of several calls in one frame, the last wins.
  if (const std::optional<std::string> next = std::exchange(_requestedScene, std::nullopt)) {
    UnloadScene();
    Guarded([&] { EnterScene(*next); });
    _device.Preferences.Sync();
  } else {
    _device.Preferences.Commit();
  }
}

void GameLoop::SetInBackground(bool isInBackground) {
  if (_device.Audio) _device.Audio->SetPaused(isInBackground);
  Guarded([&] { _scene.OnApplicationPause.Raise(isInBackground); });
  _device.Preferences.Sync();
}

void GameLoop::BindEngine() {
  _rootServices.BindInstance(*this);
  _rootServices.BindInstance(_scene);
  _rootServices.BindInstance(_scene.Time());
  _rootServices.BindInstance(_scene.Input());
  _rootServices.BindInstance(_scene.Screen());
  _rootServices.BindInstance(_scene.Translations());
  _rootServices.BindInstance(_random);
  _rootServices.BindInstance(_device.Preferences);
  _rootServices.BindInstance(_device.Clock);
  _rootServices.BindInstance(_device.Links);
  _rootServices.BindInstance(_device.Analytics);
  _rootServices.BindInstance(_device.Notifications);
  _rootServices.BindInstance(_device.Review);
  _rootServices.BindInstance(_device.Files);
  _rootServices.BindInstance(_device.Info);
}

void GameLoop::EnterScene(const std::string& name) {
  _activeScene = name;
  // A speed or a pause belongs to the scene that set it.
  _scene.Time().SetTimeScale(1);
  _sceneServices = std::make_unique<Container>(&_rootServices);
  const GameSetup::Bindings* bindings = _setup.Scenes.Find(name);
  if (!bindings) throw std::logic_error("There is no scene named " + name);
  (*bindings)(*_sceneServices);
  _sceneServices->Build();
}

void GameLoop::UnloadScene() {
  // There is no container when the loop is destroyed without having been started.
  if (!_sceneServices) return;
  // The notice goes out while the scene's services and objects still exist.
  Guarded([this] { _scene.OnUnload.Raise(); });
  _sceneServices->Dispose();
  _sceneServices.reset();
  _scene.DestroySceneObjects();
}

}
