/*
 * Opens the offer pop-up on an announcement, keeps its timer current and closes it after a
 * purchase or a tap. The stall fills the view and does the selling. The pointer to the shown offer
 * doubles as the open state: Show sets it and Close clears it.
 */
#include "hub/equipment/offer_notify/offer_notify_controller.h"

namespace Meta::OfferNotify::inline Controllers {

OfferNotifyController::OfferNotifyController(OfferNotifyCanvasView& view, Shop::OfferStall& stall,
                                             Common::Shop::IShopOfferNewHandler& announcer, UI::IUIMetaManager& windows,
                                             Common::Sound::ISoundController& sound)
    : _view(view), _stall(stall), _windows(windows), _sound(sound) {
  // The announced text is not used, as Show asks the stall for the current offer.
  _subscriptions += announcer.OnOfferUpdate.Subscribe([this](const std::string&) { Show(); });
  _subscriptions += view.OfferView.BuyButton.OnClick.Subscribe([this] { Buy(); });
  _subscriptions += view.CloseButton.OnClick.Subscribe([this] { Close(); });
}

void OfferNotifyController::Update(float) {
  if (IsOpened()) _stall.ShowTimeLeft(_view.OfferView);
}

void OfferNotifyController::Show() {
  // The offer may have ended while its announcement waited.
  _shownOffer = _stall.HasRunOut() ? nullptr : _stall.CurrentOffer();
  if (!_shownOffer) return;
  _stall.Show(_view.OfferView);
  _windows.ShowPanel(UI::EUIMetaWindow::OfferNotify);
  // Has to follow ShowPanel, since tiles that are inactive in the hierarchy are skipped.
  Shop::OfferStall::GrowTiles(_view.OfferView);
  _view.LabelPunchView.Punch();
}

// Sells only the offer on display: if another has replaced it, the tap does nothing.
void OfferNotifyController::Buy() {
  // Closing comes last: with the reward pop-up open by then, the queue holds its next pop-up back.
  if (_stall.CurrentOffer() == _shownOffer && _stall.Buy()) Close();
}

void OfferNotifyController::Close() {
  _windows.HidePanel(UI::EUIMetaWindow::OfferNotify);
  _sound.PlayClip(Common::Sound::ESound::UI_Change);
  // Cleared before the event, so its listeners already find IsOpened false.
  _shownOffer = nullptr;
  OnClose.Raise();
}

}
