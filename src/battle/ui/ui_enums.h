/*
 * Identifies the battle's windows, so that one can be shown or hidden without its view at hand; no
 * two windows may share an identifier.
 */
#pragma once

#include "platform/core/enum_names.h"

namespace Game::UI::inline Enums {

NAMED_ENUM(EUIGameWindow, None, Attack, WaveNotify, StatusEffects, Skills, Pause, WaveInfo, HealthBar, Result,
           DamageText, DamageScreen, PlayerBars, PauseButton, SkillInfo, DebugButton, Debug, HeroInfo, ItemInfo,
           HeroInfoButton, Toggle, HeroInfoBackground, LootBoxInfo, PortalButtons, Settings, RewardButtons, FPS,
           Respawn, Shop, ItemLabel);

}
