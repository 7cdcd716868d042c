/*
 * Puts the energy panel on screen: the constructor forwards button clicks as the events of
 * `IEnergyRecoveryView`, and the setters write straight into texts, images and buttons. No amount
 * or price is stored here, so what is shown stays as it was until a setter is called again.
 */
#pragma once

#include "frame/motion/motion_punch_view.h"
#include "hub/energy_recovery/energy_recovery.h"
#include "hub/ui/meta_window_view.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Meta::EnergyRecovery::inline Views {

struct EnergyRecoveryParts {
  Button& CloseButton;
  // Tapping here closes the panel just as `CloseButton` does.
  Button& EmptySpace;
  // The two punches are separate, so that the title's can be played later than the panel's.
  Common::Motion::MotionPunchView& PunchView;
  Common::Motion::MotionPunchView& TitlePunchView;
  Text& EnergyCount;
  Image& EnergyFill;
  Text& TimerText;
  Button& HardEnergy;
  Text& HardPrice;
  Text& HardAmount;
  Button& AdEnergy;
  Text& AdAmount;
  Color PriceColor;
  Color UnaffordableColor;
};

/// The panel that offers energy for hard currency or for an advert.
class EnergyRecoveryCanvasView final : public UI::MetaWindowView<EnergyRecoveryParts>, public IEnergyRecoveryView {
 public:
  EnergyRecoveryCanvasView(SceneObject& object, UI::WindowPlacement placement, EnergyRecoveryParts parts)
      : MetaWindowView(object, placement, parts) {
    // Both ways of closing raise the same event and leave the hiding to its listener, so the panel
    // doesn't vanish by the click alone.
    _subscriptions += CloseButton.OnClick.Subscribe([this] { OnClose.Raise(); });
    _subscriptions += EmptySpace.OnClick.Subscribe([this] { OnClose.Raise(); });
    _subscriptions += AdEnergy.OnClick.Subscribe([this] { OnADButtonClick.Raise(); });
    _subscriptions += HardEnergy.OnClick.Subscribe([this] { OnHardButtonClick.Raise(); });
  }

  void SetupADButtonInteractable(bool active) override { AdEnergy.SetInteractable(active); }
  void SetupTimer(const std::string& text) override { TimerText.SetText(text); }
  void SetupBarFill(float value) override { EnergyFill.SetFillAmount(value); }
  // Changes the colour of the price and nothing else: the button stays clickable when the price
  // can't be paid, since that tap leads to the shop.
  void SetupHardColor(bool haveForCost) override { HardPrice.SetColor(haveForCost ? PriceColor : UnaffordableColor); }
  void SetupEnergy(const std::string& text) override { EnergyCount.SetText(text); }
  void SetupHardPrice(int price) override { HardPrice.SetText(std::to_string(price)); }
  void SetupHardAmount(int amount) override { HardAmount.SetText(std::to_string(amount)); }
  void SetupADAmount(int amount) override { AdAmount.SetText(std::to_string(amount)); }
  void Punch() override { PunchView.Punch(); }
  void TitlePunch() override { TitlePunchView.Punch(); }

 private:
  Subscriptions _subscriptions;
};

}
