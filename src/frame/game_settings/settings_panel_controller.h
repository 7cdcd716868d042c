#pragma once

#include "frame/game_settings/game_settings.h"
#include "frame/game_settings/settings_views.h"
#include "frame/mediators/mediators.h"
#include "frame/sound/sound.h"
#include "platform/core/device_info.h"

namespace Common::GameSettings::inline Controllers {

/// The base of a settings window's controller: it works the switches, the language buttons and the links.
class SettingsPanelController : public Mediators::IInitialize {
 public:
  /// Sets the switches to the stored values.
  void Initialize() override;

 protected:
  SettingsPanelController(const SettingsPanelParts& panel, ISettingsController& settings,
                          const ISettingsDataStorage& stored, Sound::ISoundController& sound, ILinkOpener& links);

 private:
  const SettingsPanelParts& _panel;
  const ISettingsDataStorage& _stored;
  Subscriptions _panelSubscriptions;
};

}
