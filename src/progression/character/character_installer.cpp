/*
 * Registers the feature's two settings values and its controllers and storages with the container.
 */
#include "progression/character/character_installer.h"

#include "progression/character/character_initialize_controller.h"
#include "progression/character/character_items_storage.h"
#include "progression/character/character_params_model_controller.h"
#include "progression/character/character_skill_data_storage.h"
#include "progression/character/characters_data_storage.h"

namespace Common::Character::inline Installers {

void CharacterInstaller::Install(Container& container) const {
  container.BindValue(SkillsIcons);
  container.BindValue(CharactersViews);
  container.Bind<CharactersDataStorage>();
  container.Bind<CharacterItemsDataStorage>();
  // Its constructor takes the equipment storage that is bound further down, so the list does not
  // follow the order of dependencies.
  container.Bind<CharacterParamsModelController>();
  container.Bind<CharacterInitializeController>();
  container.Bind<CharactersItemsModelStorage>();
  container.Bind<CharacterSkillDataStorage>();
}

}
