/*
 * Declares the two halves of the loot box preview: a factory that makes content cells and a
 * controller that shows them. They meet in the cell store, to which the factory adds and which the
 * controller clears before each box. The store is asked by reward type, so a box gets one cell for
 * each kind, however often its list repeats it.
 */
#pragma once

#include "frame/panel_animation/panel_animation.h"
#include "frame/sound/sound.h"
#include "hub/loot_box_info/loot_box_info.h"
#include "hub/loot_box_info/loot_box_info_canvas_view.h"
#include "progression/reward/reward_looks.h"

namespace Meta::LootBoxInfo::inline Controllers {

using LootBoxItemsViewStorage = Common::Reward::LootBoxCellStorage;

/// Makes content cells that name their reward when they are tapped.
class LootBoxItemsFactory final : public ILootBoxItemsFactory {
 public:
  LootBoxItemsFactory(const Common::Reward::RewardSettings& looks, ILootBoxItemsViewStorage& cells,
                      const Template<Common::Item::ItemView>& cell, Common::Info::IPopupHandler& names)
      : _looks(looks), _cells(cells), _cell(cell), _names(names) {}

  Common::Item::ItemView* CreateItem(const Common::Reward::RewardData& data, SceneObject& parent) override;

 private:
  // These are the reward settings, not the RewardLooks that the controller keeps under the same
  // name.
  const Common::Reward::RewardSettings& _looks;
  ILootBoxItemsViewStorage& _cells;
  const Template<Common::Item::ItemView>& _cell;
  Common::Info::IPopupHandler& _names;
};

/// Shows the contents of a loot box that was tapped anywhere in the hub. It grants nothing.
class LootBoxInfoController final : public ILootBoxInfoController {
 public:
  LootBoxInfoController(LootBoxInfoCanvasView& view, Common::Info::ILootBoxInfoHandler& requests,
                        UI::IUIMetaManager& windows, ILootBoxItemsFactory& factory, ILootBoxItemsViewStorage& cells,
                        const Common::Reward::RewardLooks& looks,
                        Common::PanelAnimation::IPanelAnimation& panelAnimation, Common::Sound::ISoundController& sound,
                        const Common::Localization::ILocalizationReward& rewardNames,
                        Common::Info::IPopupHandler& names);

 private:
  // An empty list makes no cells, but the panel still opens with the box and its name.
  void Show(const Common::Reward::RewardList& rewards, int lootBox);
  // Leaves the cells in the store; the next Show clears them.
  void Close();

  LootBoxInfoCanvasView& _view;
  UI::IUIMetaManager& _windows;
  ILootBoxItemsFactory& _factory;
  ILootBoxItemsViewStorage& _cells;
  const Common::Reward::RewardLooks& _looks;
  Common::PanelAnimation::IPanelAnimation& _panelAnimation;
  Common::Sound::ISoundController& _sound;
  // Built on the same store as `_cells`, so Show must fill that before it has the grid arrange
  // anything.
  Common::Reward::LootBoxGrid _grid;
  // Declared last, so that it is destroyed before the members that its callbacks use.
  Subscriptions _subscriptions;
};

}
