#pragma once

#include "platform/core/enum_names.h"

namespace Common::Config::inline Enums {

/// One member per configuration text; the name of the member is the name of its file.
NAMED_ENUM(EConfigType, CharactersConfig, EnemiesMultiplyConfig, DropRaritiesConfig, GenerateRangeValuesConfig,
           ItemTypeParamsConfig, CharacterRoleConfig, CharactersParamsConfig, CurrencyValuesConfig, EnergyConfig,
           SkillsDataConfig, SkillsParamsConfig, RewardResultConfig, LootBoxRewardConfig, TasksDataConfig,
           TaskRewardConfig, LevelRewardConfig, AvailableEnemiesConfig, LootBoxDataConfig, StartGameConfig,
           FragmentsScoreConfig, ShopHardConfig, ShopSoftConfig, ShopLootBoxConfig, ShopOffersConfig,
           CraftItemPriceConfig, GameToggleConfig, UpdateConfig, SkillSelectorConfig = 28, TicketDataConfig,
           ReviewConfig, SkillProgressValuesConfig, SkillsUpgradeConfig, SkillsUpgradeParamsConfig,
           SkillsRarityRangeConfig, RespawnDataConfig, DropItemConfig);

}
