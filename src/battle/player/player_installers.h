#pragma once

#include "battle/player/player_views.h"
#include "platform/core/container.h"

namespace Game::Player::inline Installers {

/// The hero's control in Adventure, without its walking, which the stage flow binds.
struct AdventurePlayerInstaller {
  CharacterClassResources Resources;
  Template<PlayerHealthBarCanvasView> Bars;
  Template<PlayerAttackCanvasView> AttackButton;

  void Install(Container& container) const;
};

/// The hero's control in Classic and in the duel, where it walks on the spot.
struct PlayerInstaller {
  CharacterClassResources Resources;
  Template<PlayerHealthBarCanvasView> Bars;
  Template<PlayerAttackCanvasView> AttackButton;

  void Install(Container& container) const;
};

}
