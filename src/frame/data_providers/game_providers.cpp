/*
 * Loads the battle, toggle, revive, review and update settings, and decides whether a toggle is
 * open.
 */
#include "frame/data_providers/game_providers.h"

namespace Common::DataProviders::inline Controllers {
namespace {

constexpr int FirstReviewLevel = 5;

}

void StartGameDataProvider::LoadTexts() { Load(Config::EConfigType::StartGameConfig, _games); }

// A toggle absent from a loaded text is open from the start. With a first stage of 3, stage 2
// gives false and stage 3 gives true. The stage is read on each call, so no subscription is
// needed.
bool GameToggleDataProvider::GetToggleCondition(EGameToggleType toggleType) const {
  if (!_toggles) return false;
  const int* firstStage = _toggles->ToggleConditions.Find(toggleType);
  return !firstStage || _currencies.GetCurrency(Currency::ECurrencyType::Stage) >= *firstStage;
}

void GameToggleDataProvider::LoadTexts() { Load(Config::EConfigType::GameToggleConfig, _toggles); }

void RespawnDataProvider::LoadTexts() { Load(Config::EConfigType::RespawnDataConfig, _respawn); }

// Reads no config; before this runs the level is 0.
void ReviewDataProvider::LoadTexts() { _reviewLevel = FirstReviewLevel; }

void UpdateDataProvider::LoadTexts() { Load(Config::EConfigType::UpdateConfig, _update); }

}
