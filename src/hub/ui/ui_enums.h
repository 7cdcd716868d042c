#pragma once

#include "platform/core/enum_names.h"

namespace Meta::UI::inline Enums {

/// No view carries `Daily`.
NAMED_ENUM(EUIMetaWindow, Navigation, MainMenu, Inventory, Characters, ItemInfo, Daily, Shop, SkillInfo, Reward, Debug,
           Task, LootBoxInfo, LevelReward, LevelNotify, StartGame, Craft, ShopLootBoxInfo, Settings, OfferNotify,
           EnergyRecovery, TicketRecovery);

/// The canvas that hosts a window: behind the hero's model or in front of it.
NAMED_ENUM(EWindowParent, Back, Front);

}
