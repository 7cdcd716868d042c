#pragma once

#include "battle/characters/characters.h"
#include "battle/damage_text/damage_text.h"
#include "battle/player/player_views.h"
#include "battle/world_state/world_state.h"
#include "battle_flow/stage_reward/stage_reward.h"
#include "battle_flow/stage_reward/stage_reward_buttons_canvas_view.h"
#include "frame/sound/sound.h"

namespace Game::StageReward::inline Controllers {

/// Heals the hero, once a stage, when the player taps the heal object or its button.
class StageRewardSelectController {
 public:
  StageRewardSelectController(Player::PlayerAttackCanvasView& tapArea, StageRewardButtonsCanvasView& buttons,
                              WorldState::IWorldStateProxyController& world,
                              const IStageRewardRaycastController& raycast, const IStageRewardStorage& storage,
                              const Characters::ICharacterStorage& characters, DamageText::IDamageTextController& texts,
                              Common::Sound::ISoundController& sound);

 private:
  void Heal(IStageRewardController* reward);

  WorldState::IWorldStateProxyController& _world;
  const Characters::ICharacterStorage& _characters;
  DamageText::IDamageTextController& _texts;
  Subscriptions _subscriptions;
};

/// Shows the heal button while the hero waits before the heal object.
class StageRewardButtonsDisplayController {
 public:
  StageRewardButtonsDisplayController(StageRewardButtonsCanvasView& buttons,
                                      WorldState::IWorldStateProxyController& world);

 private:
  Subscription _phaseChanged;
};

}
