/*
 * Works out on quitting how many minutes the energy needs to refill, and hands a notice to the
 * scheduler if the wait is long enough.
 */
#include "frame/notifications/stamina_notification_controller.h"

#include "platform/core/numbers.h"

namespace Common::Notifications::inline Controllers {
namespace {

constexpr float SecondsPerMinute = 60;

}

void StaminaNotificationController::OnApplicationQuit() {
  const NotificationData* stamina = _notifications.GetOtherNotificationData(EOtherNotifications::Stamina);
  if (!stamina || !_stored.GetToggleValue(GameSettings::ESettingsToggle::Notification)) return;

  const auto energy = Currency::ECurrencyType::Energy;
  // Widened to 64 bits before the subtraction, so it cannot overflow. Energy above the maximum
  // gives a negative number and counts as full.
  const std::int64_t missing = std::int64_t{_currencyData.GetMaxValue(energy)} - _currencies.GetCurrency(energy);
  if (missing <= 0) return;

  NotificationData notice = *stamina;
  // `EnergyTimer` counts seconds per point: 20 missing points at 300 seconds each give 6000 / 60 =
  // 100 minutes.
  notice.FireTime = static_cast<float>(Saturate(_currencyData.EnergyData().EnergyTimer * missing)) / SecondsPerMinute;
  if (notice.FireTime > static_cast<float>(_minTimer.MINTimer)) _scheduler.SendNotificationMin(notice);
}

}
