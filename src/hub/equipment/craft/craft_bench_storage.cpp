/*
 * Records the bench when it has changed, and at start-up gives the recorded fragments and item
 * back.
 */
#include "hub/equipment/craft/craft_bench_storage.h"

#include <utility>

namespace Meta::Craft::inline Controllers {

void CraftBenchStorage::Keep(CraftBenchData bench) {
  if (bench == Record()) return;
  Adopt(std::move(bench));
  Save();
}

void CraftBenchStorage::Initialize() {
  for (const Common::Currency::ECurrencyType fragment : Record().Fragments) _currencies.AddCurrency(fragment, 1);
  if (Record().Item) _inventory.AddItem(_generator.GenerateItemFromItemInfo(Record().Item));
  // Emptied after the refund, so that the next start does not hand out the same things again.
  Keep({});
}

}
