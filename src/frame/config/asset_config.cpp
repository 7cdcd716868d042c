#include "frame/config/asset_config.h"

namespace Common::Config::inline Controllers {

std::string ConfigFileName(EConfigType configType) { return Format("config/{0}.json", configType); }

ConfigTexts ReadShippedConfigs(const GameFiles& files) {
  ConfigTexts texts;
  for (const EConfigType configType : EnumValues<EConfigType>())
    texts[configType] = files.Read(ConfigFileName(configType));
  return texts;
}

std::string DefaultAssetConfig::GetText(EConfigType configType) const {
  if (const std::string* text = _defaultAssetSettings.GetOverrideTextAsset(configType)) return *text;
  if (std::optional<std::string> text = FindDeliveredText(configType)) return std::move(*text);
  const std::string* text = _defaultAssetSettings.GetTextAsset(configType);
  return text ? *text : "";
}

}
