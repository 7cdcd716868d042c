#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/data_providers/shop_data.h"
#include "platform/core/date_time.h"
#include "platform/core/event.h"
#include "platform/core/interface.h"
#include "platform/core/ordered_map.h"
#include "platform/core/record.h"
#include "progression/shop/shop_enums.h"

namespace Common::Shop {

inline namespace Data {

/// The offer on sale.
struct OfferData {
  std::string Id;
  ZonedTime OfferEnd;

  CONSTRUCTOR_FIELDS(Id, OfferEnd);
};

/// For each offer that has ended or was bought, the moment from which it may return.
using RestingOffers = OrderedMap<std::string, ZonedTime>;

struct ShopStorageData {
  std::optional<Shop::OfferData> OfferData;
  RestingOffers UsedOffers;

  RECORD_FIELDS(OfferData, UsedOffers);
};

}

inline namespace Interfaces {

/// The timed offer on sale and those that rest.
struct IShopOffersStorage : Interface {
  /// Meaningful only while an offer is on sale.
  virtual DateTime EndOfferTime() const = 0;
  /// The id of the offer on sale, or an empty text.
  virtual std::string CurrentOffer() const = 0;
  virtual const RestingOffers& UsedOffers() const = 0;
  /// Replaces the record and returns the new `CurrentOffer`.
  virtual std::string UpdateOffer(ShopStorageData data) = 0;
};

/// The offer store as its start-up step sees it.
struct IShopOfferStorageInitialize : Interface {
  virtual bool HasData() const = 0;
  virtual const ShopStorageData& Data() const = 0;
  virtual void SetupOffer(ShopStorageData data) = 0;
};

struct IShopOfferSelectController : Interface {
  Event<> OnBuyOffer;

  /// Takes the current offer off sale and lets it rest. Granting its rewards is the caller's job.
  virtual void BuyOffer() = 0;
  /// Puts the next offer on sale and returns it, or null when none qualifies.
  virtual const DataProviders::OfferShopData* SelectOffer() = 0;
};

/// Announces a new offer through the hub's pop-up queue.
struct IShopOfferNewHandler : Interface {
  /// Asks for the announcement of the offer with this id.
  Event<const std::string&> OnOfferUpdate;

  virtual bool IsNew() const = 0;
  virtual void NotifyNewOffer() = 0;
};

struct IShopOfferNewInitialize : Interface {
  virtual void Initialize(bool isUpdated) = 0;
};

struct IShopInitializeController : Interface {};

/// Writes prices in real money.
struct IPriceController : Interface {
  /// The price before a discount given in percent.
  virtual std::string GetOldPrice(double price, float discount, std::string_view isoCode) const = 0;
  virtual std::string GetPrice(double price, std::string_view isoCode) const = 0;
};

}

}
