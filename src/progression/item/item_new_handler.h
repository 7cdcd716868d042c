#pragma once

#include "frame/mediators/mediators.h"
#include "platform/core/preferences.h"
#include "progression/inventory/inventory.h"
#include "progression/item/item.h"

namespace Common::Item::inline Controllers {

/// Remembers, across restarts, that the inventory holds items which the player has not seen.
class ItemNewHandler final : public IItemNewHandler, public Mediators::IPreInitialize {
 public:
  ItemNewHandler(Inventory::IInventoryStorage& inventory, IPreferences& preferences);

  bool HasNewItems() const override { return _hasNewItems; }
  void DisableNotify() override;

  Mediators::EInitializationOrder InitializationOrder() const override {
    return Mediators::EInitializationOrder::First;
  }
  void Initialize() override;

 private:
  void MarkNew();

  IPreferences& _preferences;
  bool _hasNewItems = false;
  Subscriptions _subscriptions;
};

}
