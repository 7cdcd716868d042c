/*
 * Declares the offer pop-up as a window that a queue can wait for: IsOpened tells whether it is
 * up, and the inherited OnClose reports its end. The announcer's event opens it, and Update
 * refreshes the time left while it is open.
 */
#pragma once

#include "frame/mediators/mediators.h"
#include "frame/sound/sound.h"
#include "hub/equipment/offer_notify/offer_notify_canvas_view.h"
#include "hub/equipment/shop/offer_stall.h"
#include "hub/ui/ui.h"
#include "hub/ui_queue/ui_queue.h"

namespace Meta::OfferNotify::inline Controllers {

/// Announces the offer on sale when the pop-up queue gives it its turn, and sells it on the spot.
class OfferNotifyController final : public UiQueue::IWindowQueueCloseHandler, public Common::Mediators::IUpdatable {
 public:
  OfferNotifyController(OfferNotifyCanvasView& view, Shop::OfferStall& stall,
                        Common::Shop::IShopOfferNewHandler& announcer, UI::IUIMetaManager& windows,
                        Common::Sound::ISoundController& sound);

  bool IsOpened() const override { return _shownOffer != nullptr; }
  void Update(float deltaTime) override;

 private:
  void Show();
  void Buy();
  void Close();

  OfferNotifyCanvasView& _view;
  Shop::OfferStall& _stall;
  UI::IUIMetaManager& _windows;
  Common::Sound::ISoundController& _sound;
  // Null while closed. Otherwise the offer it was opened with, which Buy compares by address with
  // the one on sale.
  const Common::DataProviders::OfferShopData* _shownOffer = nullptr;
  Subscriptions _subscriptions;
};

}
