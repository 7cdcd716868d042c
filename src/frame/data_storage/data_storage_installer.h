/*
 * Declares the installer that adds progress saving to a container.
 */
#pragma once

#include "platform/core/container.h"

namespace Common::DataStorage::inline Installers {

struct DataStorageInstaller {
  void Install(Container& container) const;
};

}
