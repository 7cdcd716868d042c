/*
 * Supplies projectiles by kind, and builds one only when none is free. A new shell goes into the
 * storage, whose event makes the handler sign it up for frame updates.
 */
#include "battle/shells/shell_pool.h"

#include <stdexcept>

#include "battle/shells/shell_controller.h"

namespace Game::Shells::inline Controllers {

void ShellStorage::AddShell(EShellType type, IShellController& shell) {
  _shells.Add(type, shell);
  OnAddShell.Raise(shell);
}

void ShellStorage::RemoveShell(EShellType type, IShellController& shell) {
  _shells.Remove(type, shell);
  OnRemoveShell.Raise(shell);
}

// Must exist before the first shell is added, or that shell's event goes unheard and it never
// moves.
ShellStorageHandler::ShellStorageHandler(IShellStorage& storage, Common::Mediators::IUpdateMediator& updates) {
  _subscriptions += storage.OnAddShell.Subscribe([&updates](IShellController& shell) { updates.AddUpdatable(shell); });
  _subscriptions +=
      storage.OnRemoveShell.Subscribe([&updates](IShellController& shell) { updates.RemoveUpdatable(shell); });
}

IShellController& ShellFactory::CreateShell(EShellType type) {
  const ShellData* data = _settings.GetShell(type);
  if (!data) throw std::out_of_range("There is no projectile of the kind " + EnumName(type));

  // The factory owns the shells through pointers, so references handed out stay valid as the list
  // grows.
  auto& shell = *_shells.emplace_back(std::make_unique<ShellController>(_scene.Instantiate(data->ShellView), *data));
  _storage.AddShell(type, shell);
  return shell;
}

IShellController& ShellFactory::TakeShell(EShellType type) {
  // A shell stays free until `Shoot` activates it, so the caller should shoot before taking
  // another of the kind.
  IShellController* free = _storage.GetShell(type);
  return free ? *free : CreateShell(type);
}

}
