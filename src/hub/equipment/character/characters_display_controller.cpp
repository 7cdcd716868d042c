/*
 * Shows or hides the hero models as the window changes, and swaps the model while the player
 * browses. A window change that shows a model also places the camera; a swap leaves the camera
 * alone.
 */
#include "hub/equipment/character/characters_display_controller.h"

#include "platform/scene/camera.h"

namespace Meta::Character::inline Controllers {

using Common::Character::ECharacterType;
using UI::EUIMetaWindow;

CharactersDisplayController::CharactersDisplayController(ICharacterSystem& heroes, ITemplateStorage& models,
                                                         UI::IUIMetaManager& windows, Scene& scene)
    : _heroes(heroes), _models(models), _scene(scene) {
  _subscriptions += windows.OnWindowChange.Subscribe([this](EUIMetaWindow window) { OnWindowChange(window); });
  _subscriptions +=
      heroes.OnCharacterSwap.Subscribe([this](ECharacterType hero) { _models.ShowSelectedCharacter(hero); });
}

void CharactersDisplayController::OnWindowChange(EUIMetaWindow window) {
  if (window == EUIMetaWindow::Craft || window == EUIMetaWindow::Shop) {
    _models.HideCharacters();
    return;
  }
  PlaceCamera();
  // CharacterSystem handles the same event and may change its hero there, so its handler has to
  // run before this one.
  _models.ShowSelectedCharacter(_heroes.ShownCharacter());
}

void CharactersDisplayController::PlaceCamera() {
  constexpr float CameraX = 0.15f, CameraY = 4, CameraSize = 3.5f;
  Camera* camera = _scene.MainCamera();
  if (!camera) return;
  // Keeps the camera's own z; just x and y are fixed.
  camera->Object().SetPosition({CameraX, CameraY, camera->Object().Position().z});
  camera->OrthographicSize = CameraSize;
}

}
