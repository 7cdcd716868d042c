/*
 * Registers the sound settings, the source template and the sound classes in the container.
 */
#include "frame/sound/sound_installer.h"

#include "frame/sound/sound_controller.h"
#include "frame/sound/sound_factory.h"
#include "frame/sound/sound_storage.h"
#include "platform/scene/scene.h"

namespace Common::Sound::inline Installers {

void SoundInstaller::Install(Container& container) const {
  // SoundController takes these settings in its constructor, and SoundFactory takes the template.
  container.BindValue(Clips);
  container.BindValue(SourceView);
  container.Bind<SoundController>();
  container.Bind<SoundFactory>();
  container.Bind<SoundStorage>();
}

}
