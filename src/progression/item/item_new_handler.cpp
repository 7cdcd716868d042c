#include "progression/item/item_new_handler.h"

namespace Common::Item::inline Controllers {
namespace {

constexpr const char* NewItemKey = "NewItemHandler";

}

ItemNewHandler::ItemNewHandler(Inventory::IInventoryStorage& inventory, IPreferences& preferences)
    : _preferences(preferences) {
  _subscriptions += inventory.OnItemAdd.Subscribe([this](const auto&) { MarkNew(); });
}

void ItemNewHandler::DisableNotify() { _preferences.DeleteKey(NewItemKey); }

void ItemNewHandler::Initialize() { _hasNewItems = _preferences.HasKey(NewItemKey); }

void ItemNewHandler::MarkNew() {
  _preferences.SetInt(NewItemKey, 1);
  _hasNewItems = true;
  NotifyNewItem.Raise();
}

}
