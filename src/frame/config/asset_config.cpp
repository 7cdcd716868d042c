/*
 * Finds the text for a configuration type and checks the shipped texts when they are loaded.
 */
#include "frame/config/asset_config.h"

namespace Common::Config::inline Controllers {

// `EnergyConfig` gives "config/EnergyConfig.json".
std::string ConfigFileName(EConfigType configType) { return Format("config/{0}.json", configType); }

ConfigTexts ReadShippedConfigs(const GameFiles& files) {
  ConfigTexts texts;
  for (const EConfigType configType : EnumValues<EConfigType>()) {
    const std::string name = ConfigFileName(configType);
    texts[configType] = files.Read(name);
    // Playing on without a table would save progress that lacks whatever the table describes.
    try {
      // The callback is empty because only the parse error matters here.
      JsonReader::Parse(texts[configType], [](const JsonReader&) {});
    } catch (const JsonError& failure) {
      files.ThrowDamaged(name, failure.what());
    }
  }
  return texts;
}

std::string DefaultAssetConfig::GetText(EConfigType configType) const {
  // An override wins even when it is empty; `GetConfig` then returns nothing instead of trying the
  // lower ranks.
  if (const std::string* text = _defaultAssetSettings.GetOverrideTextAsset(configType)) return *text;
  if (std::optional<std::string> text = FindDeliveredText(configType)) return std::move(*text);
  const std::string* text = _defaultAssetSettings.GetTextAsset(configType);
  return text ? *text : "";
}

}
