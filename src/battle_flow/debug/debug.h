/*
 * Names the developer tools' controllers through interfaces that add no members of their own.
 */
#pragma once

#include "platform/core/interface.h"

namespace Game::Debug::inline Interfaces {

struct IDebugButtonController : Interface {};
struct IDebugController : Interface {};
struct IDebugFPSController : Interface {};
struct IFPSController : Interface {};

}
