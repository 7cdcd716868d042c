/*
 * Binds the experience curve, which keeps no state and needs no other binding.
 */
#include "frame/exp_calculator/exp_calculator_installer.h"

#include "frame/exp_calculator/exp_calculator_controller.h"

namespace Common::ExpCalculator::inline Installers {

void ExpCalculatorInstaller::Install(Container& container) const { container.Bind<ExpCalculatorController>(); }

}
