#pragma once

#include "platform/core/event.h"

namespace Preloader::StartGame::inline Interfaces {

struct IStartGameController : Interface {
  /// The preloader's wait is over and the fade to the hub begins.
  Event<> OnStartGame;
};

}
