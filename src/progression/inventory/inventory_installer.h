/*
 * Declares the stateless installer through which the inventory's services reach a container.
 */
#pragma once

#include "platform/core/container.h"

namespace Common::Inventory::inline Installers {

struct InventoryStorageInstaller {
  void Install(Container& container) const;
};

}
