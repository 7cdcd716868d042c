/*
 * Declares the picture tables for currencies, rewards and loot boxes, with a lookup for a single
 * currency.
 */
#pragma once

#include "frame/currency/currency_icons_settings.h"
#include "progression/reward/reward_settings.h"

namespace Content {

Common::Currency::CurrencyIconsSettings CurrencyIcons();
Sprite CurrencyIcon(Common::Currency::ECurrencyType currency);
Common::Reward::RewardSettings RewardIcons();
Common::Item::LootBoxSettings LootBoxIcons();

}
