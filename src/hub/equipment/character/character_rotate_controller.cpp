/*
 * Turns the shown hero's model while the current screen allows it. Window events keep track of the
 * screen and of whether a panel covers it, and `Update` uses both each frame to decide whether the
 * turner runs. A change of screen or hero makes the turner forget its angle, so a turn isn't
 * carried over to the next one.
 */
#include "hub/equipment/character/character_rotate_controller.h"

namespace Meta::Character::inline Controllers {

using UI::EUIMetaWindow;

CharacterRotateController::CharacterRotateController(ICharacterSystem& heroes, const ITemplateStorage& models,
                                                     const All<UI::IRotateWindow>& screens, UI::IUIMetaManager& windows,
                                                     const Input& input)
    : _heroes(heroes), _models(models), _screens(screens), _turner(input) {
  _subscriptions += windows.OnWindowChange.Subscribe([this](EUIMetaWindow window) {
    _currentWindow = window;
    // A change of screen hides the panels without telling of each.
    _isPanelOpen = false;
    _turner.ForgetAngle();
  });
  // The main menu is shown like a panel when the player comes back from choosing a battle.
  _subscriptions += windows.OnWindowShow.Subscribe(
      [this](EUIMetaWindow window) { _isPanelOpen = window != EUIMetaWindow::MainMenu; });
  _subscriptions += windows.OnWindowHide.Subscribe([this](EUIMetaWindow, int openPanels) {
    // With two panels open, closing one reports 1 and turning stays blocked; closing the other
    // reports 0 and frees it.
    if (openPanels == 0) _isPanelOpen = false;
  });
  _subscriptions += heroes.OnCharacterSwap.Subscribe([this](auto) { _turner.ForgetAngle(); });
}

void CharacterRotateController::Update(float deltaTime) {
  // Asked afresh each frame, since the shown hero can change; a hero without a model gives null
  // and is skipped.
  const Common::Character::CharacterView* model = _models.CharacterView(_heroes.ShownCharacter());
  if (_isPanelOpen || !model) return;
  for (const UI::IRotateWindow* screen : _screens) {
    // A screen that isn't among the `IRotateWindow` ones matches nothing here, so the hero can't
    // be turned on it.
    if (screen->Window() == _currentWindow) _turner.Update(model->Object(), screen->RotateTransform(), deltaTime);
  }
}

}
