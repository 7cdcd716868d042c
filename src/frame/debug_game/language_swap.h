#pragma once

#include "frame/game_settings/game_settings_enums.h"
#include "frame/localization/localization.h"

namespace Common::DebugGame::inline Controllers {

/// Shows the game in its other language, without storing that as the player's choice.
inline void SwapLanguage(Localization::ILocalization& localization) {
  using enum GameSettings::ELanguage;
  localization.SetLanguage(EnumName(localization.CurrentLanguage() == EnumName(Russian) ? English : Russian));
}

}
