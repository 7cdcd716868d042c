#pragma once

#include "battle/player/player_views.h"
#include "battle/world_state/world_state.h"
#include "battle_flow/portal/portal.h"
#include "battle_flow/portal/portal_buttons_canvas_view.h"
#include "frame/loading_screen/loading_screen_view.h"
#include "frame/sound/sound.h"

namespace Game::Portal::inline Controllers {

/// Takes the player's choice of a portal, by a tap on it or on its button, and leads on to the next stage or the end.
class PortalSelectController final : public IPortalSelectController {
 public:
  PortalSelectController(Player::PlayerAttackCanvasView& tapArea, const PortalButtonsCanvasView& buttons,
                         WorldState::IWorldStateProxyController& world, const IPortalRaycastController& raycast,
                         const IPortalStorage& portals, Common::LoadingScreen::LoadingScreenView& loadingScreen,
                         Common::Sound::ISoundController& sound);

 private:
  void SelectTapped();
  void Select(EPortalType type);
  void SelectNext();
  void SelectExit();
  void StartNextStage();

  WorldState::IWorldStateProxyController& _world;
  const IPortalRaycastController& _raycast;
  const IPortalStorage& _portals;
  Common::LoadingScreen::LoadingScreenView& _loadingScreen;
  Common::Sound::ISoundController& _sound;
  Subscriptions _subscriptions;
};

}
