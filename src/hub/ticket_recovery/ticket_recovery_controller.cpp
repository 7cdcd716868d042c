/*
 * Trades hard currency for tickets, at the price and amount that the currency data gives. The
 * constructor subscribes to the view, the window manager and the currency storage, so a click on
 * the panel leads to `Buy` or `Close`, and a change of currency leads to `ShowAmounts`. A buyer
 * who cannot pay is taken to the hard currency in the shop instead.
 */
#include "hub/ticket_recovery/ticket_recovery_controller.h"

namespace Meta::TicketRecovery::inline Controllers {

using Common::Currency::ECurrencyType;
using Common::Sound::ESound;
using UI::EUIMetaWindow;

TicketRecoveryController::TicketRecoveryController(
    ITicketRecoveryView& view, Common::Currency::ICurrencyStorage& currencies, UI::IUIMetaManager& windows,
    const Common::DataProviders::ICurrencyDataProvider& currencyData, Shop::IShopScrollController& shopScroll,
    Navigation::INavigationController& navigation, Common::PanelAnimation::IPanelAnimation& panelAnimation,
    Common::Sound::ISoundController& sound)
    : _view(view),
      _currencies(currencies),
      _windows(windows),
      _currencyData(currencyData),
      _shopScroll(shopScroll),
      _navigation(navigation),
      _panelAnimation(panelAnimation),
      _sound(sound) {
  _subscriptions += view.OnClose.Subscribe([this] { Close(); });
  _subscriptions += view.OnBuy.Subscribe([this] { Buy(); });
  _subscriptions += windows.OnWindowShow.Subscribe([this](EUIMetaWindow window) {
    if (window == EUIMetaWindow::TicketRecovery) Open();
  });
  // Hard currency decides how the price looks and tickets set the count, so a change of either
  // refreshes everything. `Buy` relies on this and does not refresh the view itself.
  _subscriptions += currencies.OnCurrencyChange.Subscribe([this](ECurrencyType, int) { ShowAmounts(); });
}

void TicketRecoveryController::Open() {
  _sound.PlayClip(ESound::UI_Change);
  _view.AnimatePanel();
  _panelAnimation.AnimationDelay(std::nullopt, [this] { _view.AnimateOther(); });
}

void TicketRecoveryController::Close() {
  _sound.PlayClip(ESound::UI_Change);
  _windows.HidePanel(EUIMetaWindow::TicketRecovery);
}

void TicketRecoveryController::ShowAmounts() {
  _view.SetupTicketAmount(_currencyData.TicketData().TicketAmount);
  _view.SetupTicketPrice(_currencyData.TicketData().HardCost, CanPay());
  _view.SetupTicketCount(_currencies.GetCurrency(ECurrencyType::Ticket));
}

void TicketRecoveryController::Buy() {
  if (!CanPay()) {
    // Hiding comes first, because a change of screen resets the window manager's panel count, and
    // a `HidePanel` after it would take the count to -1.
    Close();
    _navigation.NavigateTo(EUIMetaWindow::Shop);
    _shopScroll.ScrollTo(Shop::EShopElement::Hard);
    return;
  }
  // Read before the tickets are added, since listeners get the old count: with 3 held and 5 bought
  // they receive 3, while the storage already has the new tickets.
  const int oldCount = _currencies.GetCurrency(ECurrencyType::Ticket);
  _currencies.SpendCurrency(ECurrencyType::Hard, _currencyData.TicketData().HardCost);
  _currencies.AddCurrency(ECurrencyType::Ticket, _currencyData.TicketData().TicketAmount);
  OnBuyTicket.Raise(oldCount);
}

bool TicketRecoveryController::CanPay() const {
  return _currencies.HaveCurrencyForCost(ECurrencyType::Hard, _currencyData.TicketData().HardCost);
}

}
