/*
 * A change of the level currency sets a flag and raises OnAddChange; Execute later clears the flag
 * and announces the level as it is then, not as it was at the change.
 */
#include "frame/level/level_update_handler.h"

#include <utility>

namespace Common::Level::inline Controllers {

LevelUpdateHandler::LevelUpdateHandler(Currency::ICurrencyStorage& currencies, const ILevelRewardStorage& levelRewards)
    : _currencies(currencies), _levelRewards(levelRewards) {
  _subscriptions += currencies.OnCurrencyChange.Subscribe([this](Currency::ECurrencyType type, int) {
    if (type != Currency::ECurrencyType::Level) return;
    _isLevelUpdated = true;
    OnAddChange.Raise(*this);
  });
}

// The flag is not saved, so a player who quit before the pop-up is owed it again.
void LevelUpdateHandler::Initialize() {
  if (std::exchange(_isInitialized, true)) return;
  const int level = CurrentLevel();
  // Needs the reward table filled by the pre-initialize step. At level 5, an unclaimed reward for
  // 5 sets the flag; a level without a reward does not.
  if (_levelRewards.HasLevelReward(level) && !_levelRewards.IsReachedLevelReward(level)) _isLevelUpdated = true;
}

bool LevelUpdateHandler::IsLevelUpdated() { return std::exchange(_isLevelUpdated, false); }

void LevelUpdateHandler::Execute() {
  _isLevelUpdated = false;
  OnLevelUpdate.Raise(CurrentLevel());
}

}
