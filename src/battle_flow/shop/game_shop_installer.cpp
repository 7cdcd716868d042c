/*
 * Binds the shop window from its template and the three controllers for its amounts, its opening
 * and closing, and its packs.
 */
#include "battle_flow/shop/game_shop_installer.h"

#include "battle_flow/shop/game_shop_controllers.h"
#include "platform/scene/scene.h"

namespace Game::Shop::inline Installers {

void GameShopInstaller::Install(Container& container) const {
  BindFromTemplate(container, Window);
  container.Bind<GameShopCurrenciesController>();
  container.Bind<GameShopDisplayController>();
  container.Bind<GameShopPacksController>();
}

}
