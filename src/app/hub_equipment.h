#pragma once

#include "platform/core/container.h"

namespace App {

/// Adds the hero screen, the inventory, crafting, the shop and their pop-ups to the hub. It goes between the window
/// manager and the pop-up queue: its screens must be ready before the first queued reward is granted.
void InstallHubEquipment(Container& scene);

}
