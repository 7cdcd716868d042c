#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/date_time.h"
#include "platform/core/interface.h"
#include "platform/core/record.h"
#include "progression/reward/reward_data.h"

namespace Common::DataProviders {

inline namespace Data {

/// A loot box on sale for hard currency.
struct LootBoxShopData {
  int LootBoxId = 0;
  int Cost = 0;

  CONSTRUCTOR_FIELDS(LootBoxId, Cost);
};

/// The translation key of a pack's name.
constexpr std::string_view ShopLocalization = "Shop/{0}";

/// A pack of soft currency on sale for hard currency.
struct SoftShopData {
  /// Fills `ShopLocalization`.
  std::string LocalizationKey;
  int Amount = 0;
  int Cost = 0;

  CONSTRUCTOR_FIELDS(LocalizationKey, Amount, Cost);
};

/// A pack of hard currency.
struct HardShopData {
  /// Fills `ShopLocalization`.
  std::string LocalizationKey;
  int Amount = 0;

  CONSTRUCTOR_FIELDS(LocalizationKey, Amount);
};

/// When an offer may be chosen.
struct ShowConditionData {
  /// The first chapter in which it may be.
  int Stage = 0;
  /// Of the eligible offers, the highest is chosen.
  int ShowPriority = 0;
  /// How long it rests after it has ended or been bought.
  TimeSpan RechargeTime;

  CONSTRUCTOR_FIELDS(Stage, ShowPriority, RechargeTime);
};

/// A timed offer.
struct OfferShopData {
  std::string OfferId;
  float OldPrice = 0;
  float NewPrice = 0;
  /// In percent.
  float Discount = 0;
  std::vector<Reward::RewardData> Rewards;
  /// The whole key of the title.
  std::string LocalizationKey;
  TimeSpan ShowTime;
  ShowConditionData ShowCondition;

  CONSTRUCTOR_FIELDS(OfferId, OldPrice, NewPrice, Discount, Rewards, LocalizationKey, ShowTime, ShowCondition);
};

}

inline namespace Interfaces {

struct ILootBoxShopDataProvider : Interface {
  /// Cheapest first.
  virtual const std::vector<LootBoxShopData>& LootBoxShopDatas() const = 0;
};

/// The currency packs, smallest first.
struct IShopCurrencyDataProvider : Interface {
  virtual const std::vector<HardShopData>& HardShopDatas() const = 0;
  virtual const std::vector<SoftShopData>& SoftShopDatas() const = 0;
};

struct IOffersShopDataProvider : Interface {
  virtual const std::vector<OfferShopData>& Offers() const = 0;
  /// The first offer with this id, or null.
  virtual const OfferShopData* GetOffer(std::string_view id) const = 0;
};

}

}
