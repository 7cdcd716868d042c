/*
 * Declares the installers for the serializer and the two readers.
 */
#pragma once

#include "frame/config/config.h"
#include "platform/core/container.h"

namespace Common::Config::inline Installers {

struct TextSerializerInstaller {
  void Install(Container& container) const;
};

/// A container lists either this or `AssetConfigRemoteInstaller`.
struct DefaultAssetConfigInstaller {
  DefaultAssetSettings Assets;

  void Install(Container& container) const;
};

// The reader bound here also takes an `IPreferences`, which the container must be able to supply.
struct AssetConfigRemoteInstaller {
  DefaultAssetSettings Assets;

  void Install(Container& container) const;
};

}
