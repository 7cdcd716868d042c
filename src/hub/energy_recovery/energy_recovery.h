/*
 * Separates the energy panel's display from its rules. The view raises events for the player's
 * taps and accepts finished texts, fractions and flags to show; it decides nothing about prices or
 * refills. The controller side exposes one event, through which others learn of a refill.
 */
#pragma once

#include <string>

#include "hub/energy_recovery/energy_recovery_enums.h"
#include "platform/core/event.h"
#include "platform/core/interface.h"

namespace Meta::EnergyRecovery::inline Interfaces {

struct IEnergyRecoveryView : Interface {
  Event<> OnClose;
  Event<> OnADButtonClick;
  Event<> OnHardButtonClick;

  virtual void SetupADButtonInteractable(bool active) = 0;
  virtual void SetupTimer(const std::string& text) = 0;
  virtual void SetupBarFill(float value) = 0;
  // `haveForCost` tells whether the player can pay the price, and so picks its colour.
  virtual void SetupHardColor(bool haveForCost) = 0;
  virtual void SetupEnergy(const std::string& text) = 0;
  virtual void SetupHardPrice(int price) = 0;
  virtual void SetupHardAmount(int amount) = 0;
  virtual void SetupADAmount(int amount) = 0;
  virtual void Punch() = 0;
  virtual void TitlePunch() = 0;
};

struct IEnergyRecoveryController : Interface {
  /// Raised just before a refill is added, with the energy before and after it.
  Event<EEnergyBuyType, int, int> OnEnergyBuy;
};

}
