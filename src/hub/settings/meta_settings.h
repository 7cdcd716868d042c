/*
 * Declares the hub's version of the shared settings panel. The view adds a close button and an
 * empty-space button to the parts of the shared panel, and the controller inherits the shared
 * settings behaviour. IMetaSettings declares no calls of its own, so other code gets no way to
 * drive the panel through it.
 */
#pragma once

#include "frame/game_settings/settings_panel_controller.h"
#include "hub/ui/meta_window_view.h"

namespace Meta::Settings {

inline namespace Views {

struct MetaSettingsParts : Common::GameSettings::SettingsPanelParts {
  Button& CloseButton;
  Button& EmptySpace;
};

/// The panel of the switches, the languages and the links.
class MetaSettingsCanvasView final : public UI::MetaWindowView<MetaSettingsParts> {
 public:
  using MetaWindowView::MetaWindowView;
};

}

inline namespace Interfaces {

struct IMetaSettings : Interface {};

}

inline namespace Controllers {

/// Works the hub's settings panel, and closes it.
class MetaSettings final : public IMetaSettings, public Common::GameSettings::SettingsPanelController {
 public:
  MetaSettings(const MetaSettingsCanvasView& view, UI::IUIMetaManager& windows,
               Common::GameSettings::ISettingsController& settings,
               const Common::GameSettings::ISettingsDataStorage& stored, Common::Sound::ISoundController& sound,
               ILinkOpener& links);

 private:
  Subscriptions _subscriptions;
};

}

}
