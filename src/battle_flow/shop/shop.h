/*
 * Splits the battle's shop into small interfaces for opening it, hearing that it should close, and
 * showing its amounts.
 */
#pragma once

#include "platform/core/event.h"

namespace Game::Shop::inline Interfaces {

struct IGameShopDisplayController : Interface {
  /// Raised when the shop has been hidden again.
  Event<> OnShopClose;

  virtual void ShowShop() = 0;
};

struct IGameShopDisplayView : Interface {
  // A request to close; the window is hidden by whoever listens.
  Event<> OnClose;
};

struct IGameShopCurrenciesView : Interface {
  virtual void SetupSoftCount(int count) = 0;
  virtual void SetupHardCount(int count) = 0;
};

struct IGameShopCurrenciesController : Interface {};

}
