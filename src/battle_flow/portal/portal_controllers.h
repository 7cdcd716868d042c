#pragma once

#include "battle/ui/ui.h"
#include "battle/world_state/world_state.h"
#include "battle_flow/level/level.h"
#include "battle_flow/portal/portal.h"
#include "battle_flow/portal/portal_buttons_canvas_view.h"
#include "frame/routine_manager/routine_manager_controller.h"

namespace Game::Portal::inline Controllers {

/// Sets up the portals of an adventure and reveals them when a stage has been cleared. The exit exists from the second
/// stage on.
class PortalController final : public IPortalController {
 public:
  PortalController(WorldState::IWorldStateProxyController& world, const Level::ILevelController& level,
                   IPortalFactory& factory, const IPortalStorage& portals, const PortalSettings& settings,
                   Common::RoutineManager::RoutineManagerController& routines);

 private:
  void PlacePortals();
  Routine Reveal();

  const Level::ILevelController& _level;
  IPortalFactory& _factory;
  const IPortalStorage& _portals;
  const PortalSettings& _settings;
  Subscription _phaseChanged;
};

/// Shows a button for each portal while there is a choice to make.
class PortalButtonsDisplayController final : public IPortalButtonsDisplayController {
 public:
  PortalButtonsDisplayController(const PortalButtonsCanvasView& view, WorldState::IWorldStateProxyController& world,
                                 const Level::ILevelController& level, UI::IUIGameManager& windows);

 private:
  void Follow(WorldState::EWorldState phase);

  const Level::ILevelController& _level;
  UI::IUIGameManager& _windows;
  OrderedMap<EPortalType, PortalButtonView*> _buttons;
  Subscription _phaseChanged;
};

}
