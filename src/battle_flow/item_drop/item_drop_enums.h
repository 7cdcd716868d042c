#pragma once

#include "platform/core/enum_names.h"

namespace Game::ItemDrop::inline Enums {

/// What an enemy or a chest can throw on the floor. `Empty` is the draw that throws nothing.
NAMED_ENUM(EDropItem, Hard, Item, Skill, Soft, Empty, CharacterSkill, ItemCommon, ItemRare, ItemEpic, ItemLegendary,
           SkillCommon, SkillRare, SkillEpic);

}
