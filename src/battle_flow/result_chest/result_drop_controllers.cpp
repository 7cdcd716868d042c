/*
 * Drops reward bundles where characters die, by listening to the death event from construction on.
 * The hero controller draws its bundle once, in Initialize, and uses it for each enemy death,
 * while the adventure controller looks up its bundle at the moment a boss dies.
 */
#include "battle_flow/result_chest/result_drop_controllers.h"

#include "platform/core/lists.h"

namespace Game::ResultChest::inline Controllers {

using Common::GameMode::EGameType;

ResultDropHeroController::ResultDropHeroController(const Common::DataProviders::IResultRewardDataProvider& terms,
                                                   Attack::ITakeDamageController& damage, BundleDropper& dropper,
                                                   IResultChestHandler& handler, Random& random)
    : _terms(terms), _handler(handler), _random(random) {
  _died = damage.OnCharacterDie.Subscribe([this, &dropper](const Characters::ICharacter& character) {
    // The rewards are read at the time of death, so the list is still empty if Initialize has not
    // run.
    if (character.IsEnemy()) dropper.Drop(_rewards, character.Position());
  });
}

void ResultDropHeroController::Initialize() {
  _handler.SetDropState(true);
  const auto& bundles = _terms.AdditionalData(EGameType::HeroVsHero);
  // A pick needs at least one bundle; without any, the rewards stay empty.
  if (!bundles.empty()) _rewards = _random.Pick(bundles).Rewards;
}

ResultDropAdventureController::ResultDropAdventureController(
    const Common::DataProviders::IResultRewardDataProvider& terms, Attack::ITakeDamageController& damage,
    BundleDropper& dropper, const Common::DataProviders::ICharacterRoleDataProvider& roles) {
  _died = damage.OnCharacterDie.Subscribe([&terms, &dropper, &roles](const Characters::ICharacter& character) {
    // The boss list holds character types, so a death is matched by type and not by the individual
    // character.
    if (!Contains(roles.AvailableBosses(), character.CharacterStaticData().CharacterType)) return;
    const auto& bundles = terms.AdditionalData(EGameType::Adventure);
    if (!bundles.empty()) dropper.Drop(bundles.front().Rewards, character.Position());
  });
}

}
