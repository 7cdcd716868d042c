/*
 * Splits the bindings in two: one installer provides the access to the tables, the other the
 * classes that turn game values into keys. The second group takes an ILocalization, which
 * TableLocalization from the first group supplies.
 */
#include "frame/localization/localization_installers.h"

#include "frame/localization/key_builders.h"
#include "frame/localization/localization_skills_controller.h"
#include "frame/localization/localization_timer_controller.h"
#include "frame/localization/table_localization.h"

namespace Common::Localization::inline Installers {

void LocalozationInstaller::Install(Container& container) const { container.Bind<TableLocalization>(); }

void LocalizationsInstaller::Install(Container& container) const {
  container.Bind<LocalizationCharactersController>();
  container.Bind<LocalizationCurrenciesController>();
  container.Bind<LocalizationItemController>();
  container.Bind<LocalizationParamsController>();
  container.Bind<LocalizationRewardController>();
  // Besides ILocalization this one needs an ISkillModelController, which neither installer here
  // binds.
  container.Bind<LocalizationSkillsController>();
  container.Bind<LocalizationTaskController>();
  container.Bind<LocalizationTimerController>();
}

}
