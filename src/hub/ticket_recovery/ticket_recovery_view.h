/*
 * Turns clicks on the ticket panel into the events of `ITicketRecoveryView`, and writes the
 * numbers it is given into the panel's texts. It decides nothing about a purchase: whether the
 * player can pay arrives as a flag along with the price.
 */
#pragma once

#include <utility>
#include <vector>

#include "frame/currency/price_text.h"
#include "frame/motion/motion_punch_view.h"
#include "hub/ticket_recovery/ticket_recovery.h"
#include "hub/ui/meta_window_view.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Meta::TicketRecovery::inline Views {

struct TicketRecoveryParts {
  // Every pointer must be non-null, as the constructor dereferences each one.
  std::vector<Button*> CloseButtons;
  Button& BuyButton;
  // The tickets held now, while `TicketAmount` shows how many one purchase adds.
  Text& TicketCount;
  Text& TicketAmount;
  Text& HardCost;
  Common::Motion::MotionPunchView& PunchView;
  Common::Motion::MotionPunchView& LablePunchView;
};

/// The panel that offers tickets for hard currency.
class TicketRecoveryView final : public UI::MetaWindowView<TicketRecoveryParts>, public ITicketRecoveryView {
 public:
  TicketRecoveryView(SceneObject& object, UI::WindowPlacement placement, TicketRecoveryParts parts)
      : MetaWindowView(object, placement, std::move(parts)) {
    // Reads the `CloseButtons` kept by the base, because `parts` has been moved from by now.
    for (Button* button : CloseButtons) _subscriptions += button->OnClick.Subscribe([this] { OnClose.Raise(); });
    _subscriptions += BuyButton.OnClick.Subscribe([this] { OnBuy.Raise(); });
  }

  void SetupTicketPrice(int value, bool hasHardForBuy) override {
    HardCost.SetText(Common::Currency::PriceText(value, hasHardForBuy));
  }
  void SetupTicketCount(int value) override { TicketCount.SetText(std::to_string(value)); }
  void SetupTicketAmount(int value) override { TicketAmount.SetText(std::to_string(value)); }
  void AnimateOther() override { LablePunchView.Punch(); }
  void AnimatePanel() override { PunchView.Punch(); }

 private:
  Subscriptions _subscriptions;
};

}
