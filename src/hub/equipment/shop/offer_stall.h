#pragma once

#include "frame/data_providers/shop_data.h"
#include "frame/localization/localization.h"
#include "frame/time_providers/time_providers.h"
#include "hub/equipment/shop/offer_view.h"
#include "hub/reward/reward.h"
#include "progression/reward/reward_looks.h"
#include "progression/shop/shop.h"

namespace Meta::Shop::inline Controllers {

/// Shows and sells the timed offer, alike for the shop's panel and for the announcement.
class OfferStall {
 public:
  OfferStall(const Common::Shop::IShopOffersStorage& storage, Common::Shop::IShopOfferSelectController& rotation,
             const Common::DataProviders::IOffersShopDataProvider& offers,
             const Common::TimeProviders::ITimeProvider& time, const Common::Reward::RewardLooks& looks,
             const Common::Localization::ILocalization& localization,
             const Common::Localization::ILocalizationReward& rewardNames,
             const Common::Localization::ILocalizationTimer& timerTexts, Reward::IMetaRewardController& rewardPopup)
      : _storage(storage),
        _rotation(rotation),
        _offers(offers),
        _time(time),
        _looks(looks),
        _localization(localization),
        _rewardNames(rewardNames),
        _timerTexts(timerTexts),
        _rewardPopup(rewardPopup) {}

  /// Null when none is on sale.
  const Common::DataProviders::OfferShopData* CurrentOffer() const;
  /// Whether the time of the offer on sale is up.
  bool HasRunOut() const;

  /// Writes the offer on sale into the view, or hides the view when there is none.
  void Show(OfferView& view) const;
  void ShowTimeLeft(OfferView& view) const;
  static void GrowTiles(OfferView& view);

  /// Takes the offer off sale and gives its rewards. False when there is nothing to buy.
  bool Buy();

 private:
  TimeSpan TimeLeft() const { return _storage.EndOfferTime() - _time.CurrentTime(); }

  const Common::Shop::IShopOffersStorage& _storage;
  Common::Shop::IShopOfferSelectController& _rotation;
  const Common::DataProviders::IOffersShopDataProvider& _offers;
  const Common::TimeProviders::ITimeProvider& _time;
  const Common::Reward::RewardLooks& _looks;
  const Common::Localization::ILocalization& _localization;
  const Common::Localization::ILocalizationReward& _rewardNames;
  const Common::Localization::ILocalizationTimer& _timerTexts;
  Reward::IMetaRewardController& _rewardPopup;
};

}
