#pragma once

#include <string>
#include <vector>

#include "frame/game_settings/game_settings_enums.h"
#include "frame/switch/toggle_switch_view.h"
#include "platform/ui/button.h"

namespace Common::GameSettings::inline Views {

struct LanguageButtonParts {
  ELanguage Language;
  Platform::Button& Button;
};

/// The button that selects one language.
class LanguageButtonView final : public View<LanguageButtonParts> {
 public:
  using View::View;
};

struct SettingsToggleParts {
  ESettingsToggle SettingsToggle;
  Switch::ToggleSwitchView& ToggleSwitchView;
};

/// The row of one switch.
class SettingsToggleView final : public View<SettingsToggleParts> {
 public:
  using View::View;
};

/// What the hub's and the battle's settings windows have in common.
struct SettingsPanelParts {
  std::vector<SettingsToggleView*> SettingsToggle;
  std::vector<LanguageButtonView*> LanguageButtons;
  Button& Privacy;
  Button& Terms;
  /// The pages that the two buttons open; an empty address opens nothing.
  std::string PrivacyAddress;
  std::string TermsAddress;
};

}
