/*
 * Ties the inventory's add event to a stored flag. The constructor subscribes, `Initialize` loads
 * the flag, and the query and the marking as seen go straight to it.
 */
#pragma once

#include "frame/data_storage/news_flag.h"
#include "frame/mediators/mediators.h"
#include "progression/inventory/inventory.h"
#include "progression/item/item.h"

namespace Common::Item::inline Controllers {

/// Remembers, across restarts, that the inventory holds items which the player has not seen.
class ItemNewHandler final : public IItemNewHandler, public Mediators::IPreInitialize {
 public:
  ItemNewHandler(Inventory::IInventoryStorage& inventory, IPreferences& preferences);

  bool HasNewItems() const override { return _news.IsSet(); }
  void DisableNotify() override { _news.MarkSeen(); }

  Mediators::EInitializationOrder InitializationOrder() const override {
    return Mediators::EInitializationOrder::First;
  }
  void Initialize() override { _news.Load(); }

 private:
  DataStorage::NewsFlag _news;
  // Declared after `_news`, so it is destroyed first; the callback held here uses that flag.
  Subscriptions _subscriptions;
};

}
