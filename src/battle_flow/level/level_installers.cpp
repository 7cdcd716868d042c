/*
 * Registers the level objects for each kind of battle: a wave or stage controller, a matching
 * banner controller and the views they need.
 */
#include "battle_flow/level/level_installers.h"

#include "battle_flow/level/level_controllers.h"
#include "battle_flow/level/level_info_controller.h"
#include "battle_flow/level/level_notify_controllers.h"
#include "platform/scene/scene.h"

namespace Game::Level::inline Installers {

void DefaultLevelInstaller::Install(Container& container) const {
  container.BindValue(Bosses);
  BindFromTemplate(container, Banner);
  // Only this installer adds the chapter bar, together with the LevelInfoController that fills it.
  BindFromTemplate(container, ChapterBar);
  container.Bind<LevelController>();
  container.Bind<LevelNotifyController>();
  container.Bind<LevelInfoController>();
}

void HeroLevelInstaller::Install(Container& container) const {
  container.BindValue(Bosses);
  BindFromTemplate(container, Banner);
  container.Bind<HeroLevelController>();
  container.Bind<HeroLevelNotifyController>();
}

void AdventureLevelInstaller::Install(Container& container) const {
  container.BindValue(Bosses);
  BindFromTemplate(container, Banner);
  container.Bind<AdventureLevelController>();
  // AdventureLevelController never advances its own count, so without this handler choosing a
  // portal would not move the stage number.
  container.Bind<UpdateLevelHandler>();
  container.Bind<AdventureLevelNotifyController>();
}

}
