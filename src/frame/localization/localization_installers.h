#pragma once

#include "platform/core/container.h"

namespace Common::Localization::inline Installers {

/// Binds the door to the translation tables.
struct LocalozationInstaller {
  void Install(Container& container) const;
};

/// Binds the key builders.
struct LocalizationsInstaller {
  void Install(Container& container) const;
};

}
