/*
 * Declares the controller that links the chapter's loot to the course of the battle. It listens to
 * the chest handler and to character deaths from construction on, but acts on them only after
 * Initialize has chosen loot. Its handlers ask Awaits first, so events for the other kind of loot
 * pass without effect.
 */
#pragma once

#include <optional>

#include "battle/attack/attack.h"
#include "battle/characters/characters.h"
#include "battle/world_state/world_state.h"
#include "battle_flow/level/level.h"
#include "battle_flow/result/result.h"
#include "battle_flow/result_chest/bundle_dropper.h"
#include "battle_flow/result_chest/chapter_loot.h"
#include "battle_flow/result_chest/result_chest.h"
#include "frame/currency/currency.h"
#include "frame/mediators/mediators.h"
#include "frame/routine_manager/routine_manager_controller.h"

namespace Game::ResultChest::inline Controllers {

/// Ends a Classic chapter that has extra loot: with a chest after the last wave, or with a drop from its last enemy.
class DefaultResultChestController final : public IResultChestController, public Common::Mediators::IInitialize {
 public:
  // All arguments but damage, which is needed just for subscribing, are kept as references and
  // must outlive the controller.
  DefaultResultChestController(IResultChestHandler& handler,
                               const Common::DataProviders::IResultRewardDataProvider& terms,
                               const Common::Currency::ICurrencyStorage& currencies,
                               const Level::LevelBossesSettings& bosses, IChestFactory& chests,
                               WorldState::IWorldStateProxyController& world, BundleDropper& dropper,
                               Common::RoutineManager::RoutineManagerController& routines,
                               Attack::ITakeDamageController& damage, const Level::ILevelController& level,
                               const Characters::ICharacterStorage& characters,
                               const Result::ResultTimeSettings& delays);

  // Reads the Stage currency once, so it must run after that value is loaded and before the
  // battle's events; until then _loot is empty and they do nothing.
  void Initialize() override;

 private:
  // False for both actions once the loot is gone, which also makes it the guard against paying
  // twice.
  bool Awaits(EChestAction action) const { return _loot && _loot->Action == action; }
  void BringChest();
  void DropAtDeathOf(const Characters::ICharacter& character);
  // Serves both an opened chest and the case in which none could be created.
  void SpillChest();
  // Requires _loot to be filled, as it is dereferenced unchecked; callers test Awaits first.
  void HandOut(Vector3 from);
  Routine EndAfterChest();

  IResultChestHandler& _handler;
  const Common::DataProviders::IResultRewardDataProvider& _terms;
  const Common::Currency::ICurrencyStorage& _currencies;
  const Level::LevelBossesSettings& _bosses;
  IChestFactory& _chests;
  WorldState::IWorldStateProxyController& _world;
  BundleDropper& _dropper;
  Common::RoutineManager::RoutineManagerController& _routines;
  const Level::ILevelController& _level;
  const Characters::ICharacterStorage& _characters;
  const Result::ResultTimeSettings& _delays;
  /// Empty in a chapter without extra loot, and once it has been handed out.
  std::optional<ChapterLoot> _loot;
  // Also takes in the chest's own events once one is created, with callbacks that capture this
  // controller.
  Subscriptions _subscriptions;
};

}
