#pragma once

#include <vector>

#include "frame/config/config.h"
#include "frame/currency/currency.h"
#include "frame/mediators/mediators.h"

namespace Common::DataProviders::inline Controllers {

/// The base of every provider: it reads its texts once, at the first scene's start-up.
class DataProvider : public Mediators::IDataInitialize {
 public:
  explicit DataProvider(const Config::IDefaultAssetConfig& config) : _config(config) {}

  void SetupData() final;

 protected:
  virtual void LoadTexts() = 0;

  /// When the text cannot be read `root` stays empty, and so every lookup answers its neutral value.
  template <class T>
  void Load(Config::EConfigType configType, T& root) const {
    if (std::optional<T> config = _config.GetConfig<T>(configType)) {
      root = std::move(*config);
    } else {
      ReportMissing(configType);
    }
  }

  /// Each option as many times as its weight, so that a uniform draw from the list is a weighted one.
  template <class T>
  static std::vector<T> WeightedList(const OrderedMap<T, int>& weights) {
    std::vector<T> list;
    for (const auto& [option, weight] : weights) {
      if (weight > 0) list.insert(list.end(), weight, option);
    }
    return list;
  }

 private:
  static void ReportMissing(Config::EConfigType configType);

  const Config::IDefaultAssetConfig& _config;
  bool _isLoaded = false;
};

/// A provider whose lists of what is available follow the chapter that the player has reached.
class StageDataProvider : public DataProvider, public Mediators::IPreInitialize {
 public:
  StageDataProvider(const Config::IDefaultAssetConfig& config, Currency::ICurrencyStorage& currencies);

  Mediators::EInitializationOrder InitializationOrder() const final { return Mediators::EInitializationOrder::Second; }
  void Initialize() final;

 private:
  virtual void UpdateAvailable(int stage) = 0;

  const Currency::ICurrencyStorage& _currencies;
  Subscriptions _subscriptions;
};

}
