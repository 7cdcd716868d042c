#pragma once

#include "platform/core/event.h"

namespace Game::HeroInfo::inline Interfaces {

struct IHeroInfoButtonController : Interface {
  /// The hero window has opened, and time stands still.
  Event<> OnHeroInfoOpen;
};

struct IGameHeroInfoController : Interface {};
struct IGameHeroInfoRotateController : Interface {};
struct IItemInfoController : Interface {};

}
