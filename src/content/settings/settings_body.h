#pragma once

#include <string>

#include "frame/game_settings/settings_views.h"

namespace Content {

inline constexpr float SettingsBodyHeight = 860;

/// The two shipped pages that a settings window's legal links open.
struct LegalPages {
  std::string Privacy;
  std::string Terms;
};

/// Builds the switches, the language buttons and the links to those pages across the top of a pop-up's body.
Common::GameSettings::SettingsPanelParts SettingsBody(SceneObject& body, LegalPages pages);

}
