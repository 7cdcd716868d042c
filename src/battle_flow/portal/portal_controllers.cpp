/*
 * Prepares an adventure's portals at the start of a stage, reveals them after the wave and shows
 * the buttons for choosing one. Two controllers listen to the phases independently: one places and
 * activates the portals, the other shows or hides the buttons. Both go by the level's wave, with
 * the blue portal alone on wave 1 and the purple exit beside it later.
 */
#include "battle_flow/portal/portal_controllers.h"

namespace Game::Portal::inline Controllers {

using UI::EUIGameWindow;
using WorldState::EWorldState;

namespace {

constexpr float RevealStep = 0.25f;

bool IsStageStart(EWorldState phase) { return phase == EWorldState::StartGame || phase == EWorldState::StartStage; }

}

PortalController::PortalController(WorldState::IWorldStateProxyController& world, const Level::ILevelController& level,
                                   IPortalFactory& factory, const IPortalStorage& portals,
                                   const PortalSettings& settings,
                                   Common::RoutineManager::RoutineManagerController& routines)
    : _level(level), _factory(factory), _portals(portals), _settings(settings) {
  _phaseChanged = world.OnWorldStateUpdate.Subscribe([this, &routines](EWorldState phase) {
    if (IsStageStart(phase)) PlacePortals();
    if (phase == EWorldState::EndWave) routines.StartRoutine(Reveal());
  });
}

void PortalController::PlacePortals() {
  // Wave 1 creates the blue portal. The first later wave finds no purple one, so it moves the blue
  // portal aside and adds the exit. Waves after that find both in place and change nothing.
  if (_level.LevelWave() == 1) {
    _factory.CreatePortal(EPortalType::Blue, EPortalSpawnPosition::Single);
  } else if (!_portals.GetPortal(EPortalType::Purple)) {
    // The blue portal must already exist here, which is the work of wave 1.
    _portals.GetPortal(EPortalType::Blue)
        ->Object()
        .SetPosition(_settings.GetPortalPosition(EPortalSpawnPosition::Next));
    _factory.CreatePortal(EPortalType::Purple, EPortalSpawnPosition::Exit);
  }
}

Routine PortalController::Reveal() {
  // With an exit, purple appears after 0.25 seconds and blue after 0.5. Without one, blue appears
  // after 0.25.
  if (const PortalView* exit = _portals.GetPortal(EPortalType::Purple)) {
    co_await Seconds{RevealStep};
    exit->Object().SetActive(true);
  }
  co_await Seconds{RevealStep};
  _portals.GetPortal(EPortalType::Blue)->Object().SetActive(true);
}

PortalButtonsDisplayController::PortalButtonsDisplayController(const PortalButtonsCanvasView& view,
                                                               WorldState::IWorldStateProxyController& world,
                                                               const Level::ILevelController& level,
                                                               UI::IUIGameManager& windows)
    : _level(level),
      _windows(windows),
      _phaseChanged(world.OnWorldStateUpdate.Subscribe([this](EWorldState phase) { Follow(phase); })) {
  for (PortalButtonView* button : view.PortalButtons) _buttons[button->PortalType] = button;
}

void PortalButtonsDisplayController::Follow(EWorldState phase) {
  // A pause leaves the buttons as they are, while every other phase except SelectPortal hides
  // them.
  if (phase == EWorldState::Pause) return;
  if (phase == EWorldState::SelectPortal) return _windows.ShowWindow(EUIGameWindow::PortalButtons);
  _windows.HideWindow(EUIGameWindow::PortalButtons);
  if (!IsStageStart(phase)) return;
  // The letter tells where the blue portal stands: in front, or to the right of the exit.
  const bool hasExit = _level.LevelWave() > 1;
  _buttons.At(EPortalType::Purple)->Object().SetActive(hasExit);
  _buttons.At(EPortalType::Blue)->ButtonText.SetText(hasExit ? "R" : "F");
}

}
