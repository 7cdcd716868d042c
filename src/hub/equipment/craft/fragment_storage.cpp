/*
 * Answers questions about the slots by walking them in the order they were added, and empties
 * them.
 */
#include "hub/equipment/craft/fragment_storage.h"

namespace Meta::Craft::inline Controllers {

IFragmentController* FragmentStorage::GetFragment() const {
  for (const auto& slot : _fragments) {
    if (!slot->HasFragment()) return slot.get();
  }
  return nullptr;
}

std::vector<Common::Currency::ECurrencyType> FragmentStorage::GetCraftFragments() const {
  std::vector<Common::Currency::ECurrencyType> kinds;
  for (const auto& slot : _fragments) {
    if (slot->HasFragment()) kinds.push_back(slot->Fragment());
  }
  return kinds;
}

void FragmentStorage::ClearFragments() {
  // Nothing is credited to the stock, and `false` keeps the slots silent.
  for (const auto& slot : _fragments) slot->RemoveFragment(false);
}

}
