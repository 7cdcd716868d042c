#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/config/config_enums.h"
#include "platform/core/interface.h"
#include "platform/core/json.h"
#include "platform/core/ordered_map.h"

namespace Common::Config {

inline namespace Settings {

using ConfigTexts = OrderedMap<EConfigType, std::string>;

/// The shipped configuration texts, and those that replace them.
struct DefaultAssetSettings {
  ConfigTexts DefaultConfigs;
  ConfigTexts OverrideConfigs;

  const std::string* GetTextAsset(EConfigType configType) const { return DefaultConfigs.Find(configType); }
  const std::string* GetOverrideTextAsset(EConfigType configType) const { return OverrideConfigs.Find(configType); }
};

}

inline namespace Interfaces {

/// JSON text to record and back. Each operation returns true when it has **failed**.
struct ITextSerializer : Interface {
  template <class T>
  bool Serialize(const T& object, std::string& serializeData) const {
    return Fails([&] { serializeData = ToJson(object); });
  }

  template <class T>
  bool Deserialize(std::string_view text, T& config) const {
    return Fails([&] { config = FromJson<T>(text); });
  }

 private:
  virtual bool Fails(const Action& conversion) const = 0;
};

/// Reads the configuration texts.
struct IDefaultAssetConfig : Interface {
  /// Nothing when the text is missing, empty or not a `T`.
  template <class T>
  std::optional<T> GetConfig(EConfigType configType) const {
    return GetConfigByDefaultAsset<T>(GetText(configType));
  }

 private:
  template <class T>
  std::optional<T> GetConfigByDefaultAsset(std::string_view configText) const {
    std::optional<T> config;
    if (configText.empty() || Serializer().Deserialize(configText, config)) return std::nullopt;
    return config;
  }

  virtual std::string GetText(EConfigType configType) const = 0;
  virtual const ITextSerializer& Serializer() const = 0;
};

}

}
