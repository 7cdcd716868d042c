/*
 * Rewrites the hero's parameter lines whenever something they rest on changes. A newly selected
 * hero, an item added to or removed from the equipment and a change of language all lead to the
 * same full refresh, which hands the panel and the selected hero to the hero info controller.
 * Initialize does the first fill, as subscribing alone writes nothing.
 */
#pragma once

#include "frame/localization/localization.h"
#include "frame/mediators/mediators.h"
#include "hub/equipment/inventory/inventory.h"
#include "hub/equipment/inventory/inventory_canvas_view.h"
#include "progression/character/character.h"
#include "progression/inventory/inventory.h"

namespace Meta::Inventory::inline Controllers {

/// Keeps the inventory's parameter lines true to the selected hero and the equipment.
class InventoryStatsController final : public IInventoryStatsController, public Common::Mediators::IInitialize {
 public:
  InventoryStatsController(InventoryCanvasView& view, Common::Inventory::IHeroInfoController& heroInfo,
                           Common::Character::ICharacterDataStorage& roster,
                           Common::Character::ICharactersItemsModelStorage& equipment,
                           Common::Localization::ILocalization& localization)
      : _panel(view.HeroInfoView), _heroInfo(heroInfo), _roster(roster) {
    // Accepts and drops whatever an event passes, so that one handler fits them all; the hero is
    // read afresh from the roster.
    const auto refresh = [this](const auto&...) { Refresh(); };
    _subscriptions += roster.OnCharacterSelect.Subscribe(refresh);
    _subscriptions += equipment.OnAddItem.Subscribe(refresh);
    _subscriptions += equipment.OnRemoveItem.Subscribe(refresh);
    _subscriptions += localization.OnLanguageChange.Subscribe(refresh);
  }

  void Initialize() override { Refresh(); }

 private:
  void Refresh() { _heroInfo.SetupStats(_panel, _roster.SelectedCharacter()); }

  Common::Inventory::HeroInfoView& _panel;
  Common::Inventory::IHeroInfoController& _heroInfo;
  const Common::Character::ICharacterDataStorage& _roster;
  // The handlers in here capture this, so the controller must stay at one address.
  Subscriptions _subscriptions;
};

}
