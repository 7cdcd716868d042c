/*
 * Binds the concrete data providers to a container, which makes them available to the rest of the
 * program. A new provider needs its own line in this list, as nothing here discovers providers by
 * itself.
 */
#include "frame/data_providers/data_providers_installer.h"

#include "frame/data_providers/character_providers.h"
#include "frame/data_providers/currency_data_provider.h"
#include "frame/data_providers/game_providers.h"
#include "frame/data_providers/item_providers.h"
#include "frame/data_providers/reward_providers.h"
#include "frame/data_providers/shop_providers.h"
#include "frame/data_providers/skill_providers.h"
#include "frame/data_providers/task_data_provider.h"

namespace Common::DataProviders::inline Installers {

// `Bind` is given no constructor arguments, so the container has to supply them: the asset config
// for the providers derived from `DataProvider`, and the currency storage as well for some.
// Providers keep these as references, so both must outlive them.
void DataProvidersInstaller::Install(Container& container) const {
  container.Bind<CharacterDataProvider>();
  container.Bind<EnemiesMultiplyDataProvider>();
  container.Bind<ItemGenerateDataProvider>();
  // Also takes the currency storage, because its lists follow the stage.
  container.Bind<CharacterRoleDataProvider>();
  container.Bind<CurrencyDataProvider>();
  container.Bind<SkillDataProvider>();
  container.Bind<ResultRewardDataProvider>();
  container.Bind<LootBoxRewardDataProvider>();
  container.Bind<TaskDataProvider>();
  container.Bind<LevelRewardDataProvider>();
  container.Bind<LootBoxDataProvider>();
  container.Bind<StartGameDataProvider>();
  container.Bind<FragmentScoreDataProvider>();
  container.Bind<ShopCurrencyDataProvider>();
  container.Bind<LootBoxShopDataProvider>();
  container.Bind<OffersShopDataProvider>();
  container.Bind<CraftItemPriceDataProvider>();
  container.Bind<GameToggleDataProvider>();
  container.Bind<UpdateDataProvider>();
  container.Bind<SkillSelectorDataProvider>();
  container.Bind<ReviewDataProvider>();
  container.Bind<SkillProgressDataProvider>();
  container.Bind<RespawnDataProvider>();
  container.Bind<DropItemDataProvider>();
}

}
