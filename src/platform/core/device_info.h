#pragma once

#include <string>

#include "platform/core/interface.h"

inline namespace Platform {

/// What the game may know about the device it runs on and about its own build.
struct DeviceInfo {
  /// The English name of the system's language, such as "Russian".
  std::string SystemLanguage = "English";
  std::string AppVersion = "1.0.0";
};

struct ILinkOpener : Interface {
  /// Shows a page in the device's browser. An address without a scheme names a file of the game's data.
  virtual void OpenUrl(const std::string& address) = 0;
};

}
