#pragma once

#include "battle/characters/characters.h"
#include "battle/player/player.h"
#include "battle/player/player_views.h"
#include "battle/ui/fight_window_display.h"

namespace Game::Player::inline Controllers {

/// Keeps the hero's two bars and their numbers up to date.
class PlayerHealthBarController final : public IPlayerHealthBarController {
 public:
  PlayerHealthBarController(Characters::ICharacterStorage& characters, PlayerHealthBarCanvasView& view,
                            const CharacterClassResources& resources);

 private:
  struct Gauge {
    Common::Character::ECharacterParams Value;
    Common::Character::ECharacterParams Maximum;
    Image& Bar;
    Text& Numbers;
    /// Regeneration changes the value in every frame, but the text only when these change.
    std::pair<int, int> Written{-1, -1};

    void Show(const Common::Character::ICharacterModel& model);
  };

  void Watch(Common::Character::ICharacterModel& hero, Gauge& gauge);

  Gauge _health;
  Gauge _resource;
  Subscriptions _subscriptions;
};

/// Shows the hero's bars during a fight, and while the player weighs whether to go on to the next Adventure stage.
class PlayerHealthBarDisplayController final : public IPlayerHealthBarDisplayController, public UI::FightWindowDisplay {
 public:
  PlayerHealthBarDisplayController(UI::IUIGameManager& windows, WorldState::IWorldStateProxyController& world,
                                   Attack::ITakeDamageController& damage)
      : FightWindowDisplay(UI::EUIGameWindow::PlayerBars, windows, world, damage,
                           {WorldState::EWorldState::Battle, WorldState::EWorldState::SelectPortal}) {}
};

}
