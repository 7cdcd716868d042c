/*
 * Registers the skill info window, made from its template, and then its controller in the
 * container.
 */
#include "hub/equipment/skill_info/skill_info_installer.h"

#include "hub/equipment/skill_info/skill_info_controller.h"
#include "platform/scene/scene.h"

namespace Meta::SkillInfo::inline Installers {

void SkillInfoInstaller::Install(Container& container) const {
  BindFromTemplate(container, Window);
  container.Bind<SkillInfoController>();
}

}
