#pragma once

#include <string>

#include "platform/scene/scene_object.h"
#include "progression/item/item_view.h"
#include "progression/reward/reward_data.h"

namespace Game::Respawn::inline Interfaces {

struct IRespawnController : Interface {
  /// The name of the game type, the wave, and how the revival was paid for: "ad" or "hard".
  Event<const std::string&, int, const std::string&> OnHeroRespawn;
};

struct IRespawnView : Interface {
  Event<> OnAdClicked;
  Event<> OnHardClicked;

  virtual void ShowAdButton() = 0;
  /// The button can be pressed even when the player cannot pay.
  virtual void ShowHardButton(int price, bool haveForCost) = 0;
  virtual void HideAdButton() = 0;
  virtual void HideHardButton() = 0;
  virtual void SetupTimer(const std::string& text) = 0;
  virtual void SetupFill(float timer, int fullTime) = 0;
};

struct IRespawnRewardsView : Interface {
  virtual SceneObject& Parent() const = 0;
  virtual void ShowPopup(const std::string& text) = 0;
};

struct IRespawnRewardsController : Interface {
  /// Shows what the battle has earned so far, and so what giving up would lose.
  virtual void SetupIntermediateRewards() = 0;
};

struct IRespawnRewardFactory : Interface {
  virtual void CreateItem(const Common::Reward::RewardData& rewardData) = 0;
};

struct IRespawnRewardsStorage : Interface {
  virtual void AddView(Common::Item::IItemView& itemView) = 0;
  /// Destroys the cells.
  virtual void ClearViews() = 0;
};

}
