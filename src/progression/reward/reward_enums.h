/*
 * Declares the enums that reward code uses as table keys, as sort values and, through EnumName, as
 * names of cell objects.
 */
#pragma once

#include "platform/core/enum_names.h"

namespace Common::Reward::inline Enums {

/// Reward cells are shown in this order.
NAMED_ENUM(ERewardType, LootBox, Soft, Hard, Exp, Energy, ItemLegendary, ItemEpic, ItemRare, ItemCommon, Item,
           FragmentLegendary, FragmentEpic, FragmentRare, FragmentCommon, Fragment, Ticket, Skill, CharacterSkill,
           SkillCommon, SkillRare, SkillEpic);

// RewardLooks reads this from a box's data to find the box's sprites.
NAMED_ENUM(ELootBoxType, Small, Medium, Big, Biggest);

NAMED_ENUM(EResultReward, SoftForKill, HardForKill, ExpForKill, GuaranteedSoft, GuaranteedExp, GuaranteedHard);

}
