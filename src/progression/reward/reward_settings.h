#pragma once

#include "progression/item/item_settings.h"
#include "progression/reward/reward_enums.h"

namespace Common::Reward::inline Settings {

using ResourcesDictionary = OrderedMap<ERewardType, Item::ResourceData>;

/// The cell background and the icon of every reward kind.
struct RewardSettings {
  ResourcesDictionary Resources;

  const Item::ResourceData* ResourceData(ERewardType type) const { return Resources.Find(type); }
};

}
