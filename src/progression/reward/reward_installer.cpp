/*
 * Registers the reward services with the container: the controller, the factory, the looks, the
 * cell storage, the loot box services and the classes that handle single reward kinds. The
 * container then builds them from their constructor arguments. RewardController, for instance,
 * asks for all bound reward executors at once and files them by kind, so a new kind is added by
 * binding its executor here.
 */
#include "progression/reward/reward_installer.h"

#include "progression/reward/executors/currency_executors.h"
#include "progression/reward/executors/fragment_executors.h"
#include "progression/reward/executors/item_executors.h"
#include "progression/reward/executors/loot_box_executor.h"
#include "progression/reward/executors/skill_executors.h"
#include "progression/reward/loot_box_rewards.h"
#include "progression/reward/reward_controller.h"
#include "progression/reward/reward_factory.h"
#include "progression/reward/reward_view_storage.h"

namespace Common::Reward::inline Installers {

void RewardInstaller::Install(Container& container) const {
  // RewardFactory and RewardLooks both take these settings by reference.
  container.BindValue(Looks);
  // The factory makes skill cards from this template. The template for ordinary cells is not bound
  // here, so the factory must get it from elsewhere.
  container.BindValue(SkillCell);
  container.Bind<RewardController>();
  container.Bind<RewardFactory>();
  container.Bind<RewardLooks>();
  container.Bind<RewardViewStorage>();
  container.Bind<LootBoxRewardController>();
  container.Bind<LootBoxRewardsQueue>();

  container.Bind<Executors::ExpRewardController>();
  container.Bind<Executors::HardRewardController>();
  container.Bind<Executors::SoftRewardController>();
  container.Bind<Executors::ItemRewardController>();
  container.Bind<Executors::ItemCommonRewardController>();
  container.Bind<Executors::ItemRareRewardController>();
  container.Bind<Executors::ItemEpicRewardController>();
  container.Bind<Executors::ItemLegendaryRewardController>();
  // Not the same class as the LootBoxRewardController bound above, which lies outside the
  // Executors namespace.
  container.Bind<Executors::LootBoxRewardController>();
  container.Bind<Executors::EnergyRewardController>();
  container.Bind<Executors::FragmentCommonController>();
  container.Bind<Executors::FragmentEpicController>();
  container.Bind<Executors::FragmentController>();
  container.Bind<Executors::FragmentLegendaryController>();
  container.Bind<Executors::FragmentRareController>();
  container.Bind<Executors::TicketRewardController>();
  container.Bind<Executors::SkillCardDrawer>();
  container.Bind<Executors::SkillController>();
  container.Bind<Executors::CharacterSkillController>();
  container.Bind<Executors::SkillCommonController>();
  container.Bind<Executors::SkillRareController>();
  container.Bind<Executors::SkillEpicController>();
}

}
