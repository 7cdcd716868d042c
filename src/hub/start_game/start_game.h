/*
 * Sets the contract between the panel for choosing a game and the code that works it. The view
 * raises events for taps on its header and takes ready-made values to show. Taps on the cards come
 * from the cards themselves, which are reached through StartGameViews.
 */
#pragma once

#include <string>
#include <vector>

#include "frame/game_mode/game_mode_enums.h"
#include "platform/core/event.h"
#include "platform/core/interface.h"

namespace Meta::StartGame {

inline namespace Views {
class StartGameView;
}

inline namespace Interfaces {

struct IStartGameView : Interface {
  Event<> OnClose;
  Event<> OnEnergyClick;
  Event<> OnTicketClick;

  virtual const std::vector<StartGameView*>& StartGameViews() const = 0;
  virtual void SetupEnergyCount(int count, int maxCount) = 0;
  virtual void SetupEnergyFill(float value) = 0;
  virtual void SetupTicketCount(int value) = 0;
  virtual void SetupTimer(const std::string& text) = 0;
  virtual void SetupEnergyActive(bool value) = 0;
};

struct IStartGameController : Interface {
  /// Raised when the price has been charged, before the loading screen fades in.
  Event<Common::GameMode::EGameType> OnStartGame;
};

}

}
