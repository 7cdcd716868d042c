#pragma once

#include "platform/core/container.h"

namespace App {

/// Heroes, skills, items, rewards, tasks and offers. They last the whole game, and go after the configuration.
void InstallPlayerModel(Container& root);

}
