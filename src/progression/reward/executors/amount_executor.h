/*
 * Tracks one pending amount per container, from creation to claim. The first entry makes a cell,
 * later ones raise the count and its text, and a claim takes the entry out and passes the total to
 * `Grant`, which the derived class supplies.
 */
#pragma once

#include "platform/core/numbers.h"
#include "progression/reward/container_table.h"
#include "progression/reward/reward.h"

namespace Common::Reward::Executors {

/// The executor of a kind that is just an amount. A container has one cell of it, into which repeated entries merge.
template <class Contract = IRewardExecutor>
class AmountExecutor : public Contract {
 public:
  ERewardType RewardType() const final { return _type; }

  int GetRewardValue(SceneObject& container) const final {
    const Held* held = _held.Find(container);
    return held ? held->Entry->Count : 0;
  }

  void CreateReward(const RewardPtr& data, SceneObject& container) final {
    if (const Held* held = _held.Find(container)) {
      // The sum is made in 64 bits, so two large counts cannot overflow before `Saturate` narrows
      // it.
      UpdateReward(container, Saturate(std::int64_t{held->Entry->Count} + data->Count));
    } else {
      _held[container] = {data, _factory.CreateReward(*data, false, container)};
    }
  }

  void ClaimReward(SceneObject& container) final {
    // Claiming a container that holds nothing, or claiming it twice, grants nothing.
    if (const std::optional<Held> held = _held.Take(container)) Grant(held->Entry->Count);
  }

  void UpdateReward(SceneObject& container, int value) final {
    const Held* held = _held.Find(container);
    if (!held) return;

    // The entry is shared with whoever created the reward, so they see the new count too.
    held->Entry->Count = value;
    // The cell may be gone before the claim; the count is still kept.
    if (held->Cell) held->Cell->SetupText(value);
  }

 protected:
  AmountExecutor(ERewardType type, IRewardFactory& factory) : _type(type), _factory(factory) {}

  virtual void Grant(int amount) = 0;

 private:
  struct Held {
    RewardPtr Entry;
    Handle<Item::ItemView> Cell;
  };

  ERewardType _type;
  IRewardFactory& _factory;
  ContainerTable<Held> _held;
};

}
