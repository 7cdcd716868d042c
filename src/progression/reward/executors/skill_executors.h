/*
 * Declares the executor behind the rewards of skill cards. The base class does the work, and
 * SkillKindExecutor only fixes the kind, from which the constructor derives the pool of skills.
 * The factory, the drawer and the progress controller are held by reference and must outlive the
 * executors.
 */
#pragma once

#include "progression/reward/container_table.h"
#include "progression/reward/executors/skill_card_drawer.h"
#include "progression/reward/reward.h"
#include "progression/reward/skill_reward_view.h"
#include "progression/skill/skill.h"

namespace Common::Reward::Executors {

/// Shows a cell for each skill that a card reward draws, and adds the cards to the skills.
class SkillCardsExecutor : public IRewardExecutor {
 public:
  // Stays 0 even while cards are held.
  int GetRewardValue(SceneObject&) const final { return 0; }
  ERewardType RewardType() const final { return _type; }
  void CreateReward(const RewardPtr& data, SceneObject& container) final;
  void ClaimReward(SceneObject& container) final;
  void UpdateReward(SceneObject&, int) final {}

 protected:
  SkillCardsExecutor(ERewardType type, IRewardFactory& factory, SkillCardDrawer& drawer,
                     Skill::ISkillProgressController& progress);

 private:
  // The cards of one skill, summed over its draws since the last claim, and the cell that shows
  // the sum.
  struct Held {
    int Cards = 0;
    Handle<SkillRewardView> Cell;
  };

  ERewardType _type;
  // Set once from the kind. A fixed rarity here also makes the claim log the granted skills.
  SkillPool _pool;
  IRewardFactory& _factory;
  SkillCardDrawer& _drawer;
  Skill::ISkillProgressController& _progress;
  // Keyed by skill within each container, so repeated draws merge into one entry and one cell.
  ContainerTable<OrderedMap<Skill::ESkillType, Held>> _held;
};

/// The executor of one of the five skill kinds.
template <ERewardType Kind>
class SkillKindExecutor final : public SkillCardsExecutor {
 public:
  SkillKindExecutor(IRewardFactory& factory, SkillCardDrawer& drawer, Skill::ISkillProgressController& progress)
      : SkillCardsExecutor(Kind, factory, drawer, progress) {}
};

using SkillController = SkillKindExecutor<ERewardType::Skill>;
using CharacterSkillController = SkillKindExecutor<ERewardType::CharacterSkill>;
using SkillCommonController = SkillKindExecutor<ERewardType::SkillCommon>;
using SkillRareController = SkillKindExecutor<ERewardType::SkillRare>;
using SkillEpicController = SkillKindExecutor<ERewardType::SkillEpic>;

}
