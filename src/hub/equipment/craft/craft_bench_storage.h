#pragma once

#include <vector>

#include "frame/currency/currency.h"
#include "frame/data_storage/record_storage.h"
#include "frame/mediators/mediators.h"
#include "progression/inventory/inventory.h"
#include "progression/item/item.h"

namespace Meta::Craft {

inline namespace Data {

/// What has left the stock, or been paid for, and is not in the inventory yet.
struct CraftBenchData {
  std::vector<Common::Currency::ECurrencyType> Fragments;
  Common::Item::ItemDataPtr Item;

  RECORD_FIELDS(Fragments, Item);
  bool operator==(const CraftBenchData&) const = default;
};

}

inline namespace Controllers {

/// Saves what lies on the craft screen, and at start-up hands back whatever a game that was killed has left there.
class CraftBenchStorage final : public Common::DataStorage::RecordStorage<CraftBenchData>,
                                public Common::Mediators::IPreInitialize {
 public:
  CraftBenchStorage(Common::Currency::ICurrencyStorage& currencies, Common::Inventory::IInventoryStorage& inventory,
                    Common::Item::IItemGeneratorController& generator)
      : RecordStorage("CraftBenchStorage"), _currencies(currencies), _inventory(inventory), _generator(generator) {}

  void Keep(CraftBenchData bench);

  /// After the currencies and the inventory are ready, and before any screen shows them: it is bound after the
  /// inventory, whose rebuild is in the same group.
  Common::Mediators::EInitializationOrder InitializationOrder() const override {
    return Common::Mediators::EInitializationOrder::Second;
  }
  void Initialize() override;

 private:
  Common::Currency::ICurrencyStorage& _currencies;
  Common::Inventory::IInventoryStorage& _inventory;
  Common::Item::IItemGeneratorController& _generator;
};

}

}
