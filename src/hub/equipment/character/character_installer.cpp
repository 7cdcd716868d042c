#include "hub/equipment/character/character_installer.h"

#include "hub/equipment/character/character_rotate_controller.h"
#include "hub/equipment/character/character_skill_selector_controller.h"
#include "hub/equipment/character/character_system.h"
#include "hub/equipment/character/characters_display_controller.h"
#include "hub/equipment/character/hero_templates.h"
#include "platform/scene/scene.h"

namespace Meta::Character::inline Installers {

void CharacterInstaller::Install(Container& container) const {
  BindFromTemplate(container, Window);
  // First: it makes the models, and decides at a change of screen which hero the others follow.
  container.Bind<CharacterSystem>();
  container.Bind<TemplateStorage>();
  container.Bind<CharactersDisplayController>();
  container.Bind<TemplateFactory>();
  container.Bind<CharacterRotateController>();
  container.Bind<CharacterSkillSelectorController>();
}

}
