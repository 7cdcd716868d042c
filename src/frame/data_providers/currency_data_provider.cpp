/*
 * Loads three independent configs; one that cannot be read leaves the other two usable.
 */
#include "frame/data_providers/currency_data_provider.h"

namespace Common::DataProviders::inline Controllers {

void CurrencyDataProvider::LoadTexts() {
  Load(Config::EConfigType::CurrencyValuesConfig, _currencies);
  Load(Config::EConfigType::EnergyConfig, _energy);
  Load(Config::EConfigType::TicketDataConfig, _tickets);
}

}
