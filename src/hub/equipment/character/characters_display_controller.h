#pragma once

#include "frame/mediators/mediators.h"
#include "hub/equipment/character/character.h"
#include "hub/ui/ui.h"
#include "platform/scene/scene.h"

namespace Meta::Character::inline Controllers {

/// Puts the model of the shown hero before the camera, on the screens that have a place for it.
class CharactersDisplayController final : public ICharactersDisplayController, public Common::Mediators::IInitialize {
 public:
  CharactersDisplayController(ICharacterSystem& heroes, ITemplateStorage& models, UI::IUIMetaManager& windows,
                              Scene& scene);

  void Initialize() override { OnWindowChange(UI::EUIMetaWindow::MainMenu); }

 private:
  void OnWindowChange(UI::EUIMetaWindow window);
  void PlaceCamera();

  const ICharacterSystem& _heroes;
  ITemplateStorage& _models;
  Scene& _scene;
  Subscriptions _subscriptions;
};

}
