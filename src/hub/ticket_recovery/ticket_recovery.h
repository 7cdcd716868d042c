#pragma once

#include "platform/core/event.h"
#include "platform/core/interface.h"

namespace Meta::TicketRecovery::inline Interfaces {

struct ITicketRecoveryView : Interface {
  Event<> OnClose;
  Event<> OnBuy;

  virtual void SetupTicketPrice(int value, bool hasHardForBuy) = 0;
  virtual void SetupTicketCount(int value) = 0;
  virtual void SetupTicketAmount(int value) = 0;
  /// Punches the title.
  virtual void AnimateOther() = 0;
  virtual void AnimatePanel() = 0;
};

struct ITicketRecoveryController : Interface {
  /// Raised after a purchase, with the tickets held before it.
  Event<int> OnBuyTicket;
};

}
