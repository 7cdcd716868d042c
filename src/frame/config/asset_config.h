#pragma once

#include "frame/config/config.h"
#include "platform/core/game_files.h"
#include "platform/core/preferences.h"

namespace Common::Config::inline Controllers {

/// The name of a configuration text within the game's data.
std::string ConfigFileName(EConfigType configType);
/// Every shipped text. Throws, naming the file, when one is missing or is not JSON.
ConfigTexts ReadShippedConfigs(const GameFiles& files);

/// Reads the override text where there is one, and otherwise the shipped text.
class DefaultAssetConfig : public IDefaultAssetConfig {
 public:
  DefaultAssetConfig(const DefaultAssetSettings& settings, const ITextSerializer& serializer)
      : _defaultAssetSettings(settings), _textSerializer(serializer) {}

 private:
  std::string GetText(EConfigType configType) const final;
  const ITextSerializer& Serializer() const final { return _textSerializer; }
  /// A text that ranks below the override and above the shipped one.
  virtual std::optional<std::string> FindDeliveredText(EConfigType) const { return std::nullopt; }

  const DefaultAssetSettings& _defaultAssetSettings;
  const ITextSerializer& _textSerializer;
};

/// Also lets a preference named after a text replace the shipped one.
class AssetConfigRemote final : public DefaultAssetConfig {
 public:
  AssetConfigRemote(const DefaultAssetSettings& settings, const ITextSerializer& serializer,
                    const IPreferences& preferences)
      : DefaultAssetConfig(settings, serializer), _preferences(preferences) {}

 private:
  std::optional<std::string> FindDeliveredText(EConfigType configType) const override {
    return _preferences.Find(EnumName(configType));
  }

  const IPreferences& _preferences;
};

}
