/*
 * Gives out a Classic chapter's extra loot in one of two ways. For a chest, the handler's
 * OnGiveChest brings it in, its opening spills the loot, and after a delay the world is set to
 * EndGame. For a drop, the death of the last enemy hands the loot out, and the world state is left
 * alone. Both paths share _loot, which is emptied on handing out, so a later event finds nothing
 * to give.
 */
#include "battle_flow/result_chest/default_result_chest_controller.h"

#include <utility>

#include "battle/characters/road.h"

namespace Game::ResultChest::inline Controllers {

using Common::Currency::ECurrencyType;
using Common::GameMode::EGameType;
using WorldState::EWorldState;

namespace {

const Vector3 ChestPlace{0, 0, Characters::FightingLineZ};

}

DefaultResultChestController::DefaultResultChestController(
    IResultChestHandler& handler, const Common::DataProviders::IResultRewardDataProvider& terms,
    const Common::Currency::ICurrencyStorage& currencies, const Level::LevelBossesSettings& bosses,
    IChestFactory& chests, WorldState::IWorldStateProxyController& world, BundleDropper& dropper,
    Common::RoutineManager::RoutineManagerController& routines, Attack::ITakeDamageController& damage,
    const Level::ILevelController& level, const Characters::ICharacterStorage& characters,
    const Result::ResultTimeSettings& delays)
    : _handler(handler),
      _terms(terms),
      _currencies(currencies),
      _bosses(bosses),
      _chests(chests),
      _world(world),
      _dropper(dropper),
      _routines(routines),
      _level(level),
      _characters(characters),
      _delays(delays) {
  _subscriptions += handler.OnGiveChest.Subscribe([this] { BringChest(); });
  _subscriptions +=
      damage.OnCharacterDie.Subscribe([this](const Characters::ICharacter& character) { DropAtDeathOf(character); });
}

void DefaultResultChestController::Initialize() {
  _loot = ChooseChapterLoot(_terms.AdditionalData(EGameType::Classic), _currencies.GetCurrency(ECurrencyType::Stage),
                            _bosses.Level);
  // Both states are set, so the handler also learns which way does not apply; without loot both
  // are false.
  _handler.SetChestState(Awaits(EChestAction::Chest));
  _handler.SetDropState(Awaits(EChestAction::Drop));
}

void DefaultResultChestController::BringChest() {
  if (!Awaits(EChestAction::Chest)) return;
  IChestView* chest = _chests.CreateChest();
  // With no chest to open, the loot is still handed out and the battle still ends.
  if (!chest) return SpillChest();
  // Both subscriptions are made before the chest gets its target, so neither event can be missed.
  _subscriptions += chest->OnChestOnPosition.Subscribe([this] { _world.SetWorldState(EWorldState::Chest); });
  _subscriptions += chest->OnChestOpened.Subscribe([this] { SpillChest(); });
  _world.SetWorldState(EWorldState::ChestWalk);
  chest->MoveChest(ChestPlace);
}

void DefaultResultChestController::DropAtDeathOf(const Characters::ICharacter& character) {
  if (!Awaits(EChestAction::Drop) || !character.IsEnemy()) return;
  // With a MaxWave of 10 this holds while LevelWave is 9, whereas WaveRewardController counts the
  // battle as won at 10.
  const bool isLastWave = _level.LevelWave() + 1 == _level.MaxWave();
  if (isLastWave && _characters.AvailableEnemies().empty()) HandOut(character.Position());
}

void DefaultResultChestController::SpillChest() {
  // Stops a repeated opening event from dropping the loot again or starting a second ending.
  if (!Awaits(EChestAction::Chest)) return;
  HandOut(ChestPlace);
  _routines.StartRoutine(EndAfterChest());
}

void DefaultResultChestController::HandOut(Vector3 from) {
  // The loot leaves _loot before Drop runs, so events raised meanwhile can't hand it out again.
  // The temporary that exchange returns lives until Drop is done, which keeps Rewards valid.
  _dropper.Drop(std::exchange(_loot, std::nullopt)->Rewards, from);
}

Routine DefaultResultChestController::EndAfterChest() {
  co_await RealSeconds{_delays.ChestEndDelay};
  // Reaching EndGame is what makes the reward controller settle the battle, so the dropped loot
  // has to be claimed before this.
  _world.SetWorldState(EWorldState::EndGame);
}

}
