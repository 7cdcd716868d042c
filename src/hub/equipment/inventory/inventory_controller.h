/*
 * Declares the inventory screen's controller. Construction subscribes to the tabs and the window
 * changes, Initialize fills the grid and sets the tabs, and after that the screen runs on events
 * alone.
 */
#pragma once

#include "frame/localization/localization.h"
#include "frame/mediators/mediators.h"
#include "hub/equipment/inventory/grid_keeper.h"
#include "hub/equipment/inventory/inventory_canvas_view.h"
#include "hub/equipment/inventory/inventory_enums.h"
#include "progression/character/character.h"

namespace Meta::Inventory::inline Controllers {

/// Runs the inventory screen: its grid, and the tabs that change between the grid and the selected hero's skills.
class InventoryController final : public IInventoryController, public Common::Mediators::IInitialize {
 public:
  InventoryController(InventoryCanvasView& view, ISlotStorage& slots, ISlotFactory& factory,
                      Common::Inventory::IInventoryStorage& inventory, UI::IUIMetaManager& windows,
                      const Common::Character::ICharacterDataStorage& roster,
                      Common::Inventory::IHeroInfoController& heroInfo,
                      const Common::Localization::ILocalizationCharacters& heroNames,
                      const Common::Localization::ILocalizationSkills& skillTexts);

  void Initialize() override;

 private:
  void Enter();
  void ResetTabs();
  // Called only for a tab that was switched on.
  void OnToggleChange(EToggleAction action);

  InventoryCanvasView& _view;
  // A part of `_view`, kept for short access.
  Common::Inventory::HeroInfoView& _panel;
  const Common::Character::ICharacterDataStorage& _roster;
  Common::Inventory::IHeroInfoController& _heroInfo;
  const Common::Localization::ILocalizationCharacters& _heroNames;
  const Common::Localization::ILocalizationSkills& _skillTexts;
  // Has its own subscriptions to the inventory and to window changes, apart from those below.
  GridKeeper _grid;
  // Declared last, so it is destroyed first, while the fields its handlers use still exist.
  Subscriptions _subscriptions;
};

}
