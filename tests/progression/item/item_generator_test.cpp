/*
 * Pins down how a seed, a rarity and a level turn into an item's slot, icon and bonuses. Saves
 * hold only those three values, so a change in the order of the random draws would alter items
 * that players already own. One test checks exact results for a fixed seed, and the other
 * generates new items and rebuilds each from its data.
 */
#include "frame/data_providers/item_data.h"
#include "platform/ui/sprite_art.h"
#include "progression/item/item_generator_controller.h"
#include "progression/player_model_fixture.h"

namespace {

using namespace Common::Item;
using Common::Character::ECharacterParams;
using Common::Slot::EEquipSlot;
using Bonuses = OrderedMap<ECharacterParams, float>;

using ItemGenerator = PlayerModelFixture;

TEST_F(ItemGenerator, DrawsSlotIconAndBonusesInTheOrderThatSavesRelyOn) {
  Configure(EConfigType::ItemTypeParamsConfig, R"({"Head": [], "Body": [], "Legs": [], "Weapon": [],
      "Shield": ["MaxHp", "Armor", "HpRegen"], "Amulet": [], "Ring": []})");
  Configure(EConfigType::GenerateRangeValuesConfig, R"({"MaxHp": {"MinValue": 10, "MaxValue": 20},
      "Armor": {"MinValue": 1, "MaxValue": 5}, "HpRegen": {"MinValue": 1, "MaxValue": 2}})");
  Start();
  // The first two icons are null, so only a draw of the third one can match.
  const Sprite third = MakeSprite(BoxArt{});
  const ItemSpriteSetting icons{{{EEquipSlot::Shield, {{nullptr, nullptr, third}}}}};
  // This generator is built by hand to take the icons above. Rebuilt, used further down, goes
  // through the game's own generator with the same configs.
  ItemGeneratorController generator(icons, Currencies(), Get<Common::DataProviders::IItemGenerateDataProvider>(),
                                    Get<Random>());

  const ItemPtr item = generator.GenerateItemFromItemInfo(std::make_shared<ItemData>(777, EItemRarity::Rare, 2));

  ASSERT_TRUE(item);
  EXPECT_EQ(item->EquipSlot, EEquipSlot::Shield);
  EXPECT_EQ(item->Icon, third);
  EXPECT_EQ(item->ItemParams, (Bonuses{{ECharacterParams::HpRegen, 1}, {ECharacterParams::MaxHp, 30}}));

  const ItemPtr legendary = Rebuilt({777, EItemRarity::Legendary, 5});
  EXPECT_EQ(legendary->ItemParams.size(), 3u) << "no more bonuses than the slot has parameters";
  // Values grow in proportion to the level: MaxHp is 30 at level 2 and 75 at level 5, which is 15
  // per level both times.
  EXPECT_EQ(legendary->ItemParams.At(ECharacterParams::HpRegen), 2.5f);
  EXPECT_EQ(legendary->ItemParams.At(ECharacterParams::MaxHp), 75);
}

TEST_F(ItemGenerator, ANewItemHasTheChaptersLevelAndComesBackTheSameFromItsSeed) {
  Start();
  // The pairs fit stage / 10 + 1 in whole numbers: 9 gives 1, 19 gives 2 and 20 gives 3.
  for (const auto& [stage, level] : {std::pair(9, 1), {19, 2}, {20, 3}}) {
    SetAmount(ECurrencyType::Stage, stage);
    for (const EItemRarity rarity : EnumValues<EItemRarity>()) {
      const ItemPtr item = Get<IItemGeneratorController>().GenerateItem(rarity);
      const ItemPtr again = Rebuilt(*item->ItemData);

      EXPECT_EQ(item->ItemData->ItemLv, level);
      // The number behind each rarity is also its count of bonuses.
      EXPECT_EQ(item->ItemParams.size(), static_cast<std::size_t>(rarity));
      EXPECT_EQ(std::tie(again->EquipSlot, again->Icon, again->ItemParams),
                std::tie(item->EquipSlot, item->Icon, item->ItemParams));
    }
  }
}

}
