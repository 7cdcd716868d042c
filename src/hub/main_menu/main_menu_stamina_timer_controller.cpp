/*
 * Turns elapsed time into energy, one period after another. The end of the running period lives
 * both in the countdown and in the preferences; Initialize reads the stored one and resumes it,
 * catches up, or starts afresh. After that, energy changes drive FollowEnergy, and a finished
 * countdown calls EndPeriod, which pays one period or leaves several to CatchUp.
 */
#include "hub/main_menu/main_menu_stamina_timer_controller.h"

#include <algorithm>

#include "platform/core/numbers.h"

namespace Meta::MainMenu::inline Controllers {

using Common::Currency::ECurrencyType;

namespace {

constexpr const char* PeriodEndKey = "Time";

}

MainMenuStaminaTimerController::MainMenuStaminaTimerController(
    MainMenuCanvasView& view, Common::Currency::ICurrencyStorage& currencies,
    const Common::TimeProviders::ITimeProvider& time, const Common::DataProviders::ICurrencyDataProvider& currencyData,
    Common::Mediators::IUpdateMediator& updates, IPreferences& preferences)
    : _countdown(view.DateTimeTimerView),
      _currencies(currencies),
      _time(time),
      _currencyData(currencyData),
      _preferences(preferences) {
  _countdown.SetupDateTime(time);
  updates.AddUpdatable(_countdown);
  _currencyChanged = currencies.OnCurrencyChange.Subscribe([this](ECurrencyType type, int) {
    if (type == ECurrencyType::Energy) FollowEnergy();
  });
}

void MainMenuStaminaTimerController::Initialize() {
  if (!_currencyData.EnergyData().IsEnabled) {
    _countdown.Object().SetActive(false);
    return;
  }
  const std::optional<DateTime> end = ParseDateTime(_preferences.GetString(PeriodEndKey));
  // A battle's reward can have filled the energy while a period was running.
  if (!end || Energy() >= MaxEnergy()) {
    FollowEnergy();
  } else if (_time.CurrentTime() <= *end) {
    StartTimer(*end);
  } else {
    CatchUp(*end);
  }
}

void MainMenuStaminaTimerController::FollowEnergy() {
  if (Energy() >= MaxEnergy()) {
    _countdown.StopTimer();
    _preferences.DeleteKey(PeriodEndKey);
  } else if (!_countdown.IsEnable()) {
    // Only when no countdown runs, or each spending of energy would push the end further away.
    StartTimer(_time.CurrentTime() + Period());
  }
}

void MainMenuStaminaTimerController::StartTimer(DateTime end) {
  _preferences.SetString(PeriodEndKey, DateTimeText(std::chrono::floor<std::chrono::seconds>(end)));
  _countdown.StartTimer(end, [this, end] { EndPeriod(end); });
}

void MainMenuStaminaTimerController::EndPeriod(DateTime end) {
  _preferences.DeleteKey(PeriodEndKey);
  // No frames run while the game is in the background or the device sleeps.
  if (_time.CurrentTime() - end >= Period()) {
    // A callback 310 s late with a 300 s period means two periods: 310 / 300 + 1.
    CatchUp(end);
  } else {
    // The next period starts in FollowEnergy, through the currency subscription.
    _currencies.AddCurrency(ECurrencyType::Energy, _currencyData.EnergyData().EnergyRecovery);
  }
}

void MainMenuStaminaTimerController::CatchUp(DateTime end) {
  const DateTime now = _time.CurrentTime();
  // The 1 is the period that ended at the given end. With 300 s periods and 720 s gone since, 2 +
  // 1 = 3 are paid.
  const std::int64_t periods = Saturate((now - end) / Period() + 1);
  const int regenerated = Saturate(Energy() + periods * _currencyData.EnergyData().EnergyRecovery);
  _currencies.SetCurrency(ECurrencyType::Energy, std::max(std::min(regenerated, MaxEnergy()), 0));
  if (Energy() < MaxEnergy()) {
    // In that case 120 s of the next period have passed, so it ends 180 s from now and keeps the
    // old rhythm.
    StartTimer(now + Period() - std::chrono::floor<std::chrono::seconds>((now - end) % Period()));
  }
}

TimeSpan MainMenuStaminaTimerController::Period() const {
  // At least one second, because CatchUp divides by it.
  return std::chrono::seconds(std::max(_currencyData.EnergyData().EnergyTimer, 1));
}

}
