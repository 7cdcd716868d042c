/*
 * Declares a start-up step that passes the inventory's saved data through the item generator and
 * hands the resulting items back to the inventory.
 */
#pragma once

#include "frame/mediators/mediators.h"
#include "progression/inventory/inventory.h"
#include "progression/item/item.h"

namespace Common::Inventory::inline Controllers {

/// Rebuilds the inventory's items from their saved seed records when the game starts.
class InventoryInitializeController final : public IInventoryInitializeController, public Mediators::IPreInitialize {
 public:
  InventoryInitializeController(IInventoryInitialize& inventory, Item::IItemGeneratorController& generator)
      : _inventory(inventory), _generator(generator) {}

  // Places this step in the second stage of the pre-initialization order.
  Mediators::EInitializationOrder InitializationOrder() const override {
    return Mediators::EInitializationOrder::Second;
  }
  void Initialize() override;

 private:
  IInventoryInitialize& _inventory;
  Item::IItemGeneratorController& _generator;
  // Makes repeated calls to Initialize harmless to items added since the first.
  bool _isInitialized = false;
};

}
