#pragma once

#include <memory>
#include <vector>

#include "frame/currency/currency_enums.h"
#include "hub/equipment/inventory/inventory.h"
#include "platform/core/event.h"
#include "platform/core/interface.h"
#include "progression/item/item_model.h"

namespace Meta::Craft::inline Interfaces {

/// How many fragments make an item.
inline constexpr int FragmentsPerItem = 5;

struct ICraftController : Interface {
  /// Raised while the fragments are still in their slots, and before the price is paid.
  Event<const Common::Item::ItemPtr&> OnItemCraft;
};

/// One of the slots in which fragments are placed.
struct IFragmentController : Interface {
  /// Fills the empty slot. Taking the fragment out of the stock is the caller's job.
  virtual void SetupFragment(Common::Currency::ECurrencyType currencyType) = 0;
  /// Empties the slot without a refund; `onClick` makes that heard.
  virtual void RemoveFragment(bool onClick) = 0;
  virtual bool HasFragment() const = 0;
  /// Only while there is one.
  virtual Common::Currency::ECurrencyType Fragment() const = 0;
  /// Gives the fragment, if any, back to the stock.
  virtual void ReturnFragment() = 0;
};

struct IFragmentStorage : Interface {
  virtual const std::vector<std::unique_ptr<IFragmentController>>& Fragments() const = 0;
  virtual void AddController(std::unique_ptr<IFragmentController> controller) = 0;
  /// The first empty slot, or null.
  virtual IFragmentController* GetFragment() const = 0;
  /// The placed fragments, in the order of their slots.
  virtual std::vector<Common::Currency::ECurrencyType> GetCraftFragments() const = 0;
  /// Uses the placed fragments up.
  virtual void ClearFragments() = 0;
};

/// One of the buttons that show the stock of a kind of fragment.
struct ICraftFragmentController : Interface {
  /// Moves one fragment out of the stock into the first free slot, if there are both.
  virtual void RemoveFragment() = 0;
};

struct ICraftFragmentStorage : Interface {
  virtual const std::vector<std::unique_ptr<ICraftFragmentController>>& Fragments() const = 0;
  virtual void AddFragment(std::unique_ptr<ICraftFragmentController> controller) = 0;
};

/// Counts the placed fragments.
struct IFragmentFullHandler : Interface {
  /// Raised at every change, with whether all slots are filled now.
  Event<bool> OnAllFragmentsAdded;

  virtual void AddFragment() = 0;
  virtual void RemoveFragment() = 0;
  virtual bool IsFull() const = 0;
};

/// The craft screen's own grid of the inventory.
struct ICraftInventorySlotStorage : Inventory::ISlotGrid {};
struct ICraftSlotFactory : Inventory::IGridSlotFactory {};

struct ICraftInventoryController : Interface {};
struct IFragmentFactory : Interface {};

}
