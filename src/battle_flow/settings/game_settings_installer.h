#pragma once

#include "battle_flow/settings/game_settings.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace Game::GameSettings::inline Installers {

struct GameSettingsInstaller {
  Template<GameSettingsCanvasView> Window;

  void Install(Container& container) const {
    BindFromTemplate(container, Window);
    container.Bind<GameSettings>();
  }
};

}
