/*
 * Declares the factory that makes the cells of the loot-box window and the controller that shows
 * it. Both reach the cells through a storage: the factory looks up and adds them by reward kind,
 * while the controller clears them and lets its grid arrange and grow them.
 */
#pragma once

#include "battle/ui/ui.h"
#include "battle_flow/loot_box_info/loot_box_info.h"
#include "battle_flow/loot_box_info/loot_box_info_game_canvas_view.h"
#include "frame/panel_animation/panel_animation.h"
#include "progression/info/info.h"
#include "progression/reward/reward_looks.h"
#include "progression/reward/reward_settings.h"

namespace Game::LootBoxInfo::inline Controllers {

using GameLootBoxViewsStorage = Common::Reward::LootBoxCellStorage;

/// Makes the cells of the loot-box window, which cannot be tapped.
class GameLootBoxItemsFactory final : public IGameLootBoxItemsFactory {
 public:
  GameLootBoxItemsFactory(const Common::Reward::RewardSettings& looks, IGameLootBoxViewsStorage& cells,
                          const Template<Common::Item::ItemView>& cell)
      : _looks(looks), _cells(cells), _cell(cell) {}

  void CreateItem(const Common::Reward::RewardData& data, SceneObject& parent) override;

 private:
  const Common::Reward::RewardSettings& _looks;
  // Has to be the storage the controller clears; with another one, old kinds would stay registered
  // and be skipped for the next box.
  IGameLootBoxViewsStorage& _cells;
  // Held by reference, so the template must outlive the factory.
  const Template<Common::Item::ItemView>& _cell;
};

/// Shows the contents of a loot box that was tapped in a battle scene.
class GameLootBoxInfoController final : public IGameLootBoxInfoController {
 public:
  GameLootBoxInfoController(LootBoxInfoGameCanvasView& view, Common::Info::ILootBoxInfoHandler& requests,
                            IGameLootBoxItemsFactory& factory, UI::IUIGameManager& windows,
                            IGameLootBoxViewsStorage& cells, const Common::Reward::RewardLooks& looks,
                            Common::PanelAnimation::IPanelAnimation& panelAnimation);

 private:
  // Rebuilds the whole window for each request, so nothing of the previous box has to be tracked
  // here.
  void Show(const Common::Reward::RewardList& rewards, int lootBox);

  LootBoxInfoGameCanvasView& _view;
  IGameLootBoxItemsFactory& _factory;
  UI::IUIGameManager& _windows;
  IGameLootBoxViewsStorage& _cells;
  const Common::Reward::RewardLooks& _looks;
  Common::PanelAnimation::IPanelAnimation& _panelAnimation;
  // Built from the view's layout and the same storage as _cells, so it sees the cells the factory
  // has added.
  Common::Reward::LootBoxGrid _grid;
  Subscriptions _subscriptions;
};

}
