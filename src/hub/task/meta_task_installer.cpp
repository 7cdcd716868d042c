/*
 * Binds the task window together with the stores, factories and handlers that fill it and keep it
 * current.
 */
#include "hub/task/meta_task_installer.h"

#include "hub/task/item_task_handlers.h"
#include "hub/task/mission_cards.h"
#include "hub/task/task_controller.h"
#include "hub/task/task_reward_tiles.h"
#include "platform/scene/scene.h"

namespace Meta::Task::inline Installers {

void MetaTaskInstaller::Install(Container& container) const {
  // The icons and the card template are bound as values because MissionViewFactory asks for both
  // in its constructor.
  container.BindValue(Icons);
  container.BindValue(Card);
  BindFromTemplate(container, Window);
  container.Bind<TaskController>();
  container.Bind<MissionViewFactory>();
  container.Bind<MissionViewStorage>();
  container.Bind<MissionViewResetHandler>();
  container.Bind<TaskRewardFactory>();
  container.Bind<TaskRewardUpdateHandler>();
  container.Bind<TaskRewardViewStorage>();
  container.Bind<MissionUpdateHandler>();
  container.Bind<CraftItemHandler>();
  container.Bind<DestroyItemHandler>();
  container.Bind<PopupInfoHandler>();
}

}
