/*
 * Names the effects, tracks and kinds of source that the sound code uses as keys.
 */
#pragma once

#include "platform/core/enum_names.h"

namespace Common::Sound::inline Enums {

NAMED_ENUM(ESound, UI_Change, Craft_Item, Wreck_Item, Equip_Item, Dequip_Item, Level_Up, Heal_Point, Hit, Sword, Bow,
           Stuff, Monster_Attack, FireballExplosion, MagicExplosion, Buff, MagicFire, MagicLightning, MagicMystic,
           Open_Rewards, Open_Win_Panel, Open_Lose_Panel, Control_Button, None, Craft_Add, Craft_Remove);

// Tavern is also what GetSceneMusic returns for a scene without an entry.
NAMED_ENUM(EMusic, None, Tavern, Preloader, Game);

/// The two audio sources of the game.
NAMED_ENUM(ESoundType, Sound, Music);

}
