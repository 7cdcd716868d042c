#pragma once

#include <memory>
#include <vector>

#include "battle/pool/pool.h"
#include "battle/shells/shell_settings.h"
#include "battle/shells/shells.h"
#include "platform/scene/scene.h"

namespace Game::Shells::inline Controllers {

/// The projectiles made so far, by kind and in order of creation.
class ShellStorage final : public IShellStorage {
 public:
  void AddShell(EShellType type, IShellController& shell) override;
  void RemoveShell(EShellType type, IShellController& shell) override;
  IShellController* GetShell(EShellType type) const override { return _shells.FirstFree(type); }

 private:
  Pool<EShellType, IShellController> _shells;
};

/// Keeps every projectile of the pool in the frame loop.
class ShellStorageHandler {
 public:
  ShellStorageHandler(IShellStorage& storage, Common::Mediators::IUpdateMediator& updates);

 private:
  Subscriptions _subscriptions;
};

/// Makes projectiles from their templates and owns them until the scene ends.
class ShellFactory final : public IShellFactory {
 public:
  ShellFactory(Scene& scene, IShellStorage& storage, const ShellSettings& settings)
      : _scene(scene), _storage(storage), _settings(settings) {}

  IShellController& CreateShell(EShellType type) override;
  IShellController& TakeShell(EShellType type) override;

 private:
  Scene& _scene;
  IShellStorage& _storage;
  const ShellSettings& _settings;
  std::vector<std::unique_ptr<IShellController>> _shells;
};

}
