/*
 * Registers the text serializer and one of two configuration readers. Both readers take a
 * serializer in their constructor, so the first installer is needed beside whichever reader is
 * chosen.
 */
#include "frame/config/config_installers.h"

#include "frame/config/asset_config.h"
#include "frame/config/text_serializer_controller.h"

namespace Common::Config::inline Installers {

void TextSerializerInstaller::Install(Container& container) const { container.Bind<TextSerializerController>(); }

void DefaultAssetConfigInstaller::Install(Container& container) const {
  container.BindValue(Assets);
  container.Bind<DefaultAssetConfig>();
}

void AssetConfigRemoteInstaller::Install(Container& container) const {
  container.BindValue(Assets);
  container.Bind<AssetConfigRemote>();
}

}
