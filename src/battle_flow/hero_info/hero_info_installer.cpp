/*
 * Registers the hero window's views and controllers in the container, so that the controllers can
 * be given the views their constructors ask for.
 */
#include "battle_flow/hero_info/hero_info_installer.h"

#include "battle_flow/hero_info/game_hero_info_controller.h"
#include "battle_flow/hero_info/game_hero_info_rotate_controller.h"
#include "battle_flow/hero_info/hero_info_button_controller.h"
#include "battle_flow/hero_info/item_info_controller.h"
#include "platform/scene/scene.h"

namespace Game::HeroInfo::inline Installers {

void HeroInfoInstaller::Install(Container& container) const {
  BindFromTemplate(container, Stage);
  BindFromTemplate(container, Background);
  BindFromTemplate(container, OpenButton);
  BindFromTemplate(container, Window);
  BindFromTemplate(container, ItemCard);
  container.Bind<GameHeroInfoController>();
  // `ItemInfoController` takes the writer by reference, so the writer has to be bound as well.
  container.Bind<Common::Inventory::ItemCardWriter>();
  container.Bind<ItemInfoController>();
  container.Bind<HeroInfoButtonController>();
  container.Bind<GameHeroInfoRotateController>();
}

}
