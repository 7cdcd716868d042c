#pragma once

#include "battle_flow/result_chest/result_chest.h"

namespace Game::ResultChest::inline Controllers {

/// Carries the decision on a chapter's extra loot to the level controller.
class ResultChestHandler final : public IResultChestHandler {
 public:
  bool HasChest() const override { return _hasChest; }
  bool HasDrop() const override { return _hasDrop; }
  void GiveChest() override { OnGiveChest.Raise(); }
  void SetChestState(bool value) override { _hasChest = value; }
  void SetDropState(bool value) override { _hasDrop = value; }

 private:
  bool _hasChest = false;
  bool _hasDrop = false;
};

}
