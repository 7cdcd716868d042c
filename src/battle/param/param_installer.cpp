/*
 * Registers the storage of temporary modifiers and the calculator that reads them for the combat
 * formulas.
 */
#include "battle/param/param_installer.h"

#include "battle/param/param_modifiers_storage.h"
#include "battle/param/params_calculator_controller.h"

namespace Game::Param::inline Installers {

void ParamInstaller::Install(Container& container) const {
  container.Bind<ParamModifiersStorage>();
  container.Bind<ParamsCalculatorController>();
}

}
