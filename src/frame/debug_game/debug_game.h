#pragma once

namespace Common::DebugGame::inline Settings {

struct DebugSettings {
  /// Whether the developer windows and buttons of the hub and the battle are shown.
  bool IsEnableDebug = false;
};

}
