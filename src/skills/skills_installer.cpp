/*
 * Registers in the container what the use of skills needs: the button template, the two windows,
 * and the controllers and storages behind them.
 */
#include "skills/skills_installer.h"

#include "platform/scene/scene.h"
#include "skills/buttons/skill_display_controller.h"
#include "skills/buttons/skill_factory.h"
#include "skills/casting/skill_cooldown_controller.h"
#include "skills/casting/skill_cooldown_storage.h"
#include "skills/casting/skill_executor.h"
#include "skills/casting/skill_manna_cost_controller.h"
#include "skills/info/skill_info_handler.h"
#include "skills/records/skill_model_storage.h"

namespace Game::Skills::inline Installers {

void SkillsInstaller::Install(Container& container) const {
  // The button is bound as the template itself, while the two windows go through
  // `BindFromTemplate`.
  container.BindValue(SkillButton);
  BindFromTemplate(container, SkillInfoWindow);
  BindFromTemplate(container, SkillsWindow);
  container.Bind<SkillViewsStorage>();
  container.Bind<SkillInfoHandler>();
  container.Bind<SkillFactory>();
  container.Bind<SkillSpawnerController>();
  container.Bind<SkillDisplayController>();
  container.Bind<SkillExecutor>();
  container.Bind<SkillCooldownController>();
  // The factory's constructor takes the storage that is bound on the next line, so this list is
  // not in order of dependence.
  container.Bind<SkillModelFactory>();
  container.Bind<SkillModelStorage>();
  container.Bind<EndSkillHandler>();
  container.Bind<SkillAttackObserver>();
  container.Bind<SkillCooldownStorage>();
  container.Bind<SkillMannaCostController>();
}

}
