/*
 * Declares two controllers that turn deaths into loot. Both subscribe in their constructors and
 * keep the subscription as a member, so their work is driven by the death event and not by calls
 * from a holder.
 */
#pragma once

#include <vector>

#include "battle/attack/attack.h"
#include "battle_flow/result_chest/bundle_dropper.h"
#include "battle_flow/result_chest/result_chest.h"
#include "frame/data_providers/character_data.h"
#include "frame/data_providers/reward_data.h"
#include "frame/mediators/mediators.h"
#include "platform/core/random.h"

namespace Game::ResultChest::inline Controllers {

/// Lets the enemy hero of a duel drop one bundle, drawn at random.
class ResultDropHeroController final : public IResultChestController, public Common::Mediators::IInitialize {
 public:
  // The dropper is not kept as a member but captured by reference in the death callback, so it
  // must outlive the subscription.
  ResultDropHeroController(const Common::DataProviders::IResultRewardDataProvider& terms,
                           Attack::ITakeDamageController& damage, BundleDropper& dropper, IResultChestHandler& handler,
                           Random& random);

  // Draws the bundle, so it has to run before the first enemy dies.
  void Initialize() override;

 private:
  const Common::DataProviders::IResultRewardDataProvider& _terms;
  IResultChestHandler& _handler;
  Random& _random;
  // A copy of the drawn bundle's rewards, empty until Initialize.
  std::vector<Common::Reward::RewardData> _rewards;
  // Declared last and so destroyed first, before the rewards that its callback reads.
  Subscription _died;
};

/// Lets every boss of an adventure drop the first bundle.
class ResultDropAdventureController final : public IResultChestController {
 public:
  // The terms, the dropper and the roles live on only as references inside the callback, so all
  // three must outlive it.
  ResultDropAdventureController(const Common::DataProviders::IResultRewardDataProvider& terms,
                                Attack::ITakeDamageController& damage, BundleDropper& dropper,
                                const Common::DataProviders::ICharacterRoleDataProvider& roles);

 private:
  Subscription _died;
};

}
