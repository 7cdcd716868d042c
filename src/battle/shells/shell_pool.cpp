#include "battle/shells/shell_pool.h"

#include <stdexcept>

#include "battle/shells/shell_controller.h"
#include "platform/core/lists.h"

namespace Game::Shells::inline Controllers {

void ShellStorage::AddShell(EShellType type, IShellController& shell) {
  _shells[type].push_back(&shell);
  OnAddShell.Raise(shell);
}

void ShellStorage::RemoveShell(EShellType type, IShellController& shell) {
  if (auto* shells = _shells.Find(type)) RemoveFirst(*shells, &shell);
  OnRemoveShell.Raise(shell);
}

IShellController* ShellStorage::GetShell(EShellType type) const {
  const auto* shells = _shells.Find(type);
  if (!shells) return nullptr;
  const auto free = std::ranges::find_if_not(*shells, &IShellController::IsActive);
  return free == shells->end() ? nullptr : *free;
}

ShellStorageHandler::ShellStorageHandler(IShellStorage& storage, Common::Mediators::IUpdateMediator& updates) {
  _subscriptions += storage.OnAddShell.Subscribe([&updates](IShellController& shell) { updates.AddUpdatable(shell); });
  _subscriptions +=
      storage.OnRemoveShell.Subscribe([&updates](IShellController& shell) { updates.RemoveUpdatable(shell); });
}

IShellController& ShellFactory::CreateShell(EShellType type) {
  const ShellData* data = _settings.GetShell(type);
  if (!data) throw std::out_of_range("There is no projectile of the kind " + EnumName(type));

  auto& shell = *_shells.emplace_back(std::make_unique<ShellController>(_scene.Instantiate(data->ShellView), *data));
  _storage.AddShell(type, shell);
  return shell;
}

IShellController& ShellFactory::TakeShell(EShellType type) {
  IShellController* free = _storage.GetShell(type);
  return free ? *free : CreateShell(type);
}

}
