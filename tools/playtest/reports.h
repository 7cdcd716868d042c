#pragma once

#include <string>

#include "playtest/driver.h"

namespace Playtest {

/// What the interface shows, a line for each button, text and window: its path, its rectangle and its text.
std::string DescribeInterface(Driver& driver);

/// Each fighter's type and parameters as a line of JSON.
std::string DescribeFighters(Driver& driver);

}
