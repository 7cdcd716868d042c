#pragma once

#include "battle/shells/shell_settings.h"

namespace Content {

/// Every kind of projectile: its looks, its speed and what is seen and heard where it lands.
Game::Shells::ShellSettings ShellTable();

}
