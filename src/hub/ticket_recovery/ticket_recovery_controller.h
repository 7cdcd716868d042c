/*
 * Declares the go-between of the ticket panel and the player's currencies. `Initialize` fills the
 * view for the first time; after that, the subscriptions made in the constructor keep it current
 * and answer the panel's events. The collaborators are held by reference, so they must outlive the
 * controller.
 */
#pragma once

#include "frame/currency/currency.h"
#include "frame/data_providers/currency_data.h"
#include "frame/mediators/mediators.h"
#include "frame/panel_animation/panel_animation.h"
#include "frame/sound/sound.h"
#include "hub/equipment/shop/shop.h"
#include "hub/navigation/navigation.h"
#include "hub/ticket_recovery/ticket_recovery.h"
#include "hub/ui/ui.h"

namespace Meta::TicketRecovery::inline Controllers {

/// Sells tickets for hard currency, and sends a player who has too little to the shop.
class TicketRecoveryController final : public ITicketRecoveryController, public Common::Mediators::IInitialize {
 public:
  TicketRecoveryController(ITicketRecoveryView& view, Common::Currency::ICurrencyStorage& currencies,
                           UI::IUIMetaManager& windows,
                           const Common::DataProviders::ICurrencyDataProvider& currencyData,
                           Shop::IShopScrollController& shopScroll, Navigation::INavigationController& navigation,
                           Common::PanelAnimation::IPanelAnimation& panelAnimation,
                           Common::Sound::ISoundController& sound);

  // Needed because the subscriptions refresh the amounts only when a currency changes, and `Open`
  // does not write them.
  void Initialize() override { ShowAmounts(); }

 private:
  void Open();
  void Close();
  void ShowAmounts();
  void Buy();
  // Asked both for the look of the price and at the click, so the two follow the same test.
  bool CanPay() const;

  ITicketRecoveryView& _view;
  Common::Currency::ICurrencyStorage& _currencies;
  UI::IUIMetaManager& _windows;
  const Common::DataProviders::ICurrencyDataProvider& _currencyData;
  Shop::IShopScrollController& _shopScroll;
  Navigation::INavigationController& _navigation;
  Common::PanelAnimation::IPanelAnimation& _panelAnimation;
  Common::Sound::ISoundController& _sound;
  // The callbacks capture `this`, so they must not outlast the controller.
  Subscriptions _subscriptions;
};

}
