#pragma once

#include "frame/mediators/mediators.h"
#include "frame/time_providers/time_providers.h"
#include "hub/main_menu/main_menu_canvas_view.h"
#include "platform/core/preferences.h"

namespace Meta::MainMenu::inline Controllers {

/// Regenerates energy. The end of the running period is stored, so that the periods which pass in a battle or while the
/// game is closed are caught up at the hub's next start.
class MainMenuStaminaTimerController final : public IMainMenuStaminaTimerController,
                                             public Common::Mediators::IInitialize {
 public:
  MainMenuStaminaTimerController(MainMenuCanvasView& view, Common::Currency::ICurrencyStorage& currencies,
                                 const Common::TimeProviders::ITimeProvider& time,
                                 const Common::DataProviders::ICurrencyDataProvider& currencyData,
                                 Common::Mediators::IUpdateMediator& updates, IPreferences& preferences);

  void Initialize() override;

 private:
  /// Runs the countdown exactly while energy is below its maximum.
  void FollowEnergy();
  void StartTimer(DateTime end);
  void EndPeriod(DateTime end);
  /// Adds the period that ended at `end` and every whole one since.
  void CatchUp(DateTime end);

  int Energy() const { return _currencies.GetCurrency(Common::Currency::ECurrencyType::Energy); }
  int MaxEnergy() const { return _currencyData.GetMaxValue(Common::Currency::ECurrencyType::Energy); }
  TimeSpan Period() const;

  Common::TimeProviders::DateTimeTimerView& _countdown;
  Common::Currency::ICurrencyStorage& _currencies;
  const Common::TimeProviders::ITimeProvider& _time;
  const Common::DataProviders::ICurrencyDataProvider& _currencyData;
  IPreferences& _preferences;
  Subscription _currencyChanged;
};

}
