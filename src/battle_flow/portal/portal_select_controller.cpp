/*
 * Turns a tap on a portal or a click on its button into a choice and carries out what follows.
 * Both ways meet in Select. Blue brings up the loading screen, whose callbacks start the next
 * stage and then report the end of loading; any other type sends the hero on his last walk.
 */
#include "battle_flow/portal/portal_select_controller.h"

namespace Game::Portal::inline Controllers {

using Common::Sound::ESound;
using WorldState::EWorldState;

namespace {

constexpr float FadeInTime = 1;
constexpr float FadeOutTime = 0.5f;

}

PortalSelectController::PortalSelectController(Player::PlayerAttackCanvasView& tapArea,
                                               const PortalButtonsCanvasView& buttons,
                                               WorldState::IWorldStateProxyController& world,
                                               const IPortalRaycastController& raycast, const IPortalStorage& portals,
                                               Common::LoadingScreen::LoadingScreenView& loadingScreen,
                                               Common::Sound::ISoundController& sound)
    : _world(world), _raycast(raycast), _portals(portals), _loadingScreen(loadingScreen), _sound(sound) {
  _subscriptions += tapArea.Button.OnClick.Subscribe([this] { SelectTapped(); });
  for (const PortalButtonView* button : buttons.PortalButtons) {
    _subscriptions += button->Button.OnClick.Subscribe([this, type = button->PortalType] { Select(type); });
  }
}

void PortalSelectController::SelectTapped() {
  // Taps on this area in other phases choose nothing.
  if (_world.CurrentState() != EWorldState::SelectPortal) return;
  const PortalView* portal = _raycast.Raycast();
  if (!portal) return;
  _sound.PlayClip(ESound::Control_Button);
  Select(portal->PortalType);
}

void PortalSelectController::Select(EPortalType type) {
  if (type == EPortalType::Blue) {
    SelectNext();
  } else {
    SelectExit();
  }
  // Raised after the phase change, so listeners can tell the cases apart: an exit has already
  // asked for EndWalk, while a blue choice is still in SelectPortal.
  OnPortalSelect.Raise(type);
}

void PortalSelectController::SelectNext() {
  _loadingScreen.Show([this] { StartNextStage(); }, FadeInTime);
}

void PortalSelectController::SelectExit() { _world.SetWorldState(EWorldState::EndWalk); }

void PortalSelectController::StartNextStage() {
  for (const EPortalType type : EnumValues<EPortalType>()) {
    // Hidden until the next EndWave reveals them. On the first stage there is no purple portal,
    // hence the null check.
    if (const PortalView* portal = _portals.GetPortal(type)) portal->Object().SetActive(false);
  }
  // Set before the screen starts to lift, so that the portals are placed for the new stage first.
  _world.SetWorldState(EWorldState::StartStage);
  _loadingScreen.Hide([this] { _world.SetWorldState(EWorldState::EndLoading); }, FadeOutTime);
}

}
