/*
 * Binds the notification data and the shortest refill worth a notice as values, beside the two
 * controllers whose constructors ask for them.
 */
#include "frame/notifications/notifications_installer.h"

#include "frame/notifications/android_notification_controller.h"
#include "frame/notifications/stamina_notification_controller.h"

namespace Common::Notifications::inline Installers {

void AndroidNotificationInstaller::Install(Container& container) const {
  container.BindValue(Notices);
  container.BindValue(MinTimer);
  container.Bind<AndroidNotificationController>();
  container.Bind<StaminaNotificationController>();
}

}
