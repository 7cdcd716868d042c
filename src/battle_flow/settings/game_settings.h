/*
 * Adds a battle's way back to the shared settings panel. The whole connection is made in the
 * constructor, so the controller needs no further calls.
 */
#pragma once

#include "battle/ui/ui.h"
#include "battle_flow/settings/game_settings_canvas_view.h"
#include "frame/game_settings/settings_panel_controller.h"

namespace Game::GameSettings {

inline namespace Interfaces {

// Empty, as the controller offers nothing to call beyond what its base panel does.
struct IGameSettings : Interface {};

}

inline namespace Controllers {

/// The settings window of a paused battle, which leads back to the pause window.
class GameSettings final : public IGameSettings, public Common::GameSettings::SettingsPanelController {
 public:
  GameSettings(const GameSettingsCanvasView& view, UI::IUIGameManager& windows,
               Common::GameSettings::ISettingsController& settings,
               const Common::GameSettings::ISettingsDataStorage& stored, Common::Sound::ISoundController& sound,
               ILinkOpener& links);

 private:
  // Belongs to the derived class, so it is destroyed before the state of the base panel.
  Subscriptions _subscriptions;
};

}

}
