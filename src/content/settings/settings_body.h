#pragma once

#include "frame/game_settings/settings_views.h"

namespace Content {

inline constexpr float SettingsBodyHeight = 860;

/// Builds the switches, the language buttons and the legal links across the top of a pop-up's body.
Common::GameSettings::SettingsPanelParts SettingsBody(SceneObject& body);

}
