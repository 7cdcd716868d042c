/*
 * Sets the stored flag whenever the inventory reports an added item, and only then raises its own
 * event, so listeners find it set.
 */
#include "progression/item/item_new_handler.h"

namespace Common::Item::inline Controllers {
namespace {

constexpr const char* NewItemHandler = "NewItemHandler";

}

ItemNewHandler::ItemNewHandler(Inventory::IInventoryStorage& inventory, IPreferences& preferences)
    : _news(preferences, NewItemHandler) {
  _subscriptions += inventory.OnItemAdd.Subscribe([this](const auto&) {
    _news.Set();
    NotifyNewItem.Raise();
  });
}

}
