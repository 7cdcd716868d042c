/*
 * Runs the one-time loading and keeps stage-dependent lists in step with the stored stage.
 */
#include "frame/data_providers/data_provider.h"

#include <utility>

#include "platform/core/log.h"

namespace Common::DataProviders::inline Controllers {

// The flag is set before loading starts, so a repeated call does nothing.
void DataProvider::SetupData() {
  if (!std::exchange(_isLoaded, true)) LoadTexts();
}

void DataProvider::ReportMissing(Config::EConfigType configType) {
  Log::Warning(Format("{0} is missing or cannot be read", configType));
}

// Only later changes arrive here; `Initialize` makes the first update.
StageDataProvider::StageDataProvider(const Config::IDefaultAssetConfig& config, Currency::ICurrencyStorage& currencies)
    : DataProvider(config), _currencies(currencies) {
  _subscriptions += currencies.OnCurrencyChange.Subscribe([this](Currency::ECurrencyType type, int amount) {
    if (type == Currency::ECurrencyType::Stage) UpdateAvailable(amount);
  });
}

// Must follow `SetupData`, or the lists are computed from empty tables.
void StageDataProvider::Initialize() { UpdateAvailable(_currencies.GetCurrency(Currency::ECurrencyType::Stage)); }

}
