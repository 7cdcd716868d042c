/*
 * Checks which of three texts a configuration is read from: the override, the stored preference or
 * the shipped one. Each row of a table fills some of these places and gives the expected result
 * for the default reader and for the remote one, which alone looks at preferences. A text that is
 * present but unreadable is not replaced by one of lower rank.
 */
#include <gtest/gtest.h>

#include "frame/config/asset_config.h"
#include "frame/config/text_serializer_controller.h"
#include "frame/currency/currency_enums.h"

namespace {

using namespace Common::Config;
using Amounts = OrderedMap<Common::Currency::ECurrencyType, int>;

TEST(AssetConfig, TheHighestRankingTextCountsEvenWhenItIsUnreadable) {
  using Text = std::optional<std::string>;
  constexpr EConfigType Type = EConfigType::CraftItemPriceConfig;
  // Stands for a reader that returns no configuration and differs from all amounts in the table.
  constexpr int Nothing = -1;
  const struct {
    // An optional keeps an absent text apart from an empty one. An absent text lets the next rank
    // count, while "" is present and unreadable, so the row with an empty override gives Nothing
    // although the shipped text holds 3.
    Text Override, Preference, Shipped;
    int ByDefault, ByRemote;
  } cases[] = {
      {R"({"Soft":1})", R"({"Soft":2})", R"({"Soft":3})", 1, 1},
      {{}, R"({"Soft":2})", R"({"Soft":3})", 3, 2},
      {{}, {}, R"({"Soft":3})", 3, 3},
      {"", {}, R"({"Soft":3})", Nothing, Nothing},
      {{}, "", R"({"Soft":3})", 3, Nothing},
      {{}, {}, R"({"Soft":3,"Doubloons":4})", Nothing, Nothing},
      {{}, {}, R"({"Soft":"three"})", Nothing, Nothing},
      {{}, {}, "null", Nothing, Nothing},
      {{}, {}, {}, Nothing, Nothing},
  };
  const auto softOf = [](const IDefaultAssetConfig& reader) {
    const std::optional<Amounts> amounts = reader.GetConfig<Amounts>(Type);
    return amounts ? amounts->ValueOr(Common::Currency::ECurrencyType::Soft) : Nothing;
  };
  for (const auto& each : cases) {
    // The pointer difference is the number of the row, counted from 0.
    SCOPED_TRACE(&each - cases);
    DefaultAssetSettings settings;
    MemoryPreferences preferences;
    if (each.Override) settings.OverrideConfigs[Type] = *each.Override;
    // The preference is stored under the name of the configuration type, so this string has to
    // match Type.
    if (each.Preference) preferences.SetString("CraftItemPriceConfig", *each.Preference);
    if (each.Shipped) settings.DefaultConfigs[Type] = *each.Shipped;
    const TextSerializerController serializer;
    // Both readers get the same settings, so a different result can only come from the preference.
    // With 2 stored and 3 shipped, the first gives 3 and the second 2.
    EXPECT_EQ(softOf(DefaultAssetConfig(settings, serializer)), each.ByDefault);
    EXPECT_EQ(softOf(AssetConfigRemote(settings, serializer, preferences)), each.ByRemote);
  }
}

}
