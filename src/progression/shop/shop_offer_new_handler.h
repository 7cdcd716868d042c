/*
 * Carries one flag from the scene's start to the pop-up queue: Initialize sets it, HasChanges
 * reports it, and Execute clears it and asks for the announcement.
 */
#pragma once

#include "frame/ui_queue/ui_queue.h"
#include "progression/shop/shop.h"

namespace Common::Shop::inline Controllers {

/// Holds the announcement of a new offer until the hub's pop-up queue gives it a turn.
class ShopOfferNewHandler final : public IShopOfferNewHandler,
                                  public IShopOfferNewInitialize,
                                  public UiQueue::IWindowQueue {
 public:
  explicit ShopOfferNewHandler(IShopOffersStorage& storage) : _storage(storage) {}

  bool IsNew() const override { return _isNew; }
  void NotifyNewOffer() override { OnAddChange.Raise(*this); }

  // Not called while an offer is still running, so an announcement that waits keeps its flag.
  void Initialize(bool isUpdated) override { _isNew = isUpdated; }

  bool HasChanges() override { return _isNew; }
  UiQueue::EWindowQueuePriority Priority() const override { return UiQueue::EWindowQueuePriority::High; }
  void Execute() override {
    // Cleared before the event, so listeners already see that nothing is waiting.
    _isNew = false;
    OnOfferUpdate.Raise(_storage.CurrentOffer());
  }

 private:
  IShopOffersStorage& _storage;
  bool _isNew = false;
};

}
