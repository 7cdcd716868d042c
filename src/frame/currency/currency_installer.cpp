/*
 * Binds the icons, the currency store and the start-up step that fills the store with defaults.
 */
#include "frame/currency/currency_installer.h"

#include "frame/currency/currency_initialize_controller.h"
#include "frame/currency/currency_storage.h"

namespace Common::Currency::inline Installers {

void CurrencyInstaller::Install(Container& container) const {
  container.BindValue(Icons);
  container.Bind<CurrencyStorage>();
  container.Bind<CurrencyInitializeController>();
}

}
