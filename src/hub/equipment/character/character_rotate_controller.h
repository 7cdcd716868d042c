/*
 * Declares the controller that ties hero turning to the state of the windows. It keeps its own
 * record of the current screen and of an open panel, updated by events, and leaves the turning
 * itself to a `ModelTurner`.
 */
#pragma once

#include <vector>

#include "frame/mediators/mediators.h"
#include "hub/equipment/character/character.h"
#include "hub/ui/ui.h"
#include "platform/core/container.h"
#include "progression/character/model_turner.h"

namespace Meta::Character::inline Controllers {

/// Lets the player turn the shown hero by dragging, while no panel lies over the screen.
class CharacterRotateController final : public ICharacterRotateController, public Common::Mediators::IUpdatable {
 public:
  CharacterRotateController(ICharacterSystem& heroes, const ITemplateStorage& models,
                            const All<UI::IRotateWindow>& screens, UI::IUIMetaManager& windows, const Input& input);

  void Update(float deltaTime) override;

 private:
  const ICharacterSystem& _heroes;
  const ITemplateStorage& _models;
  // Pointers to screens that are owned elsewhere.
  std::vector<UI::IRotateWindow*> _screens;
  Common::Character::ModelTurner _turner;
  // Starts at the main menu, which holds until the first change of screen is reported.
  UI::EUIMetaWindow _currentWindow = UI::EUIMetaWindow::MainMenu;
  bool _isPanelOpen = false;
  Subscriptions _subscriptions;
};

}
