/*
 * Binds the cell colours as a value, then the skill classes. Start-up order comes from their
 * `InitializationOrder`: starting progress goes in first, and the models then read their levels
 * from it.
 */
#include "progression/skill/skill_installer.h"

#include "progression/skill/skill_model_controller.h"
#include "progression/skill/skill_new_handler.h"
#include "progression/skill/skills_progress_controller.h"
#include "progression/skill/skills_progress_storage.h"

namespace Common::Skill::inline Installers {

void SkillInstaller::Install(Container& container) const {
  container.BindValue(CellColors);
  container.Bind<SkillInitialize>();
  container.Bind<SkillsProgressController>();
  container.Bind<SkillsProgressStorage>();
  container.Bind<SkillModelController>();
  container.Bind<SkillNewHandler>();
}

}
