/*
 * Declares the installer that carries a reward stage's scene data: the templates of its objects
 * and of its button window.
 */
#pragma once

#include "battle_flow/stage_reward/stage_reward_buttons_canvas_view.h"
#include "battle_flow/stage_reward/stage_reward_view.h"
#include "platform/core/container.h"

namespace Game::StageReward::inline Installers {

struct StageRewardInstaller {
  StageRewardSettings Objects;
  Template<StageRewardButtonsCanvasView> Buttons;

  void Install(Container& container) const;
};

}
