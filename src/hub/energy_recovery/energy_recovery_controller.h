/*
 * Declares the controller that links the energy panel to currencies, adverts, the shop and the
 * main menu's countdown. It is driven from three sides: `Initialize` for the fixed texts, `Update`
 * for the passing of time, and subscribed events for the rest. The view is known by its interface
 * alone, so the rules don't depend on how the panel is drawn.
 */
#pragma once

#include "frame/localization/localization.h"
#include "frame/panel_animation/panel_animation.h"
#include "frame/rewarded_ad/rewarded_ad.h"
#include "frame/sound/sound.h"
#include "hub/energy_recovery/energy_recovery.h"
#include "hub/equipment/shop/shop.h"
#include "hub/main_menu/main_menu_canvas_view.h"
#include "hub/navigation/navigation.h"
#include "platform/core/handle.h"

namespace Meta::EnergyRecovery::inline Controllers {

/// Sells energy for hard currency and gives it for a watched advert. A refill may take energy past its maximum.
class EnergyRecoveryController final : public IEnergyRecoveryController,
                                       public Common::Mediators::IInitialize,
                                       public Common::Mediators::IUpdatable,
                                       public Tracked {
 public:
  EnergyRecoveryController(IEnergyRecoveryView& view, UI::IUIMetaManager& windows,
                           Common::Currency::ICurrencyStorage& currencies,
                           Navigation::INavigationController& navigation, const MainMenu::MainMenuCanvasView& mainMenu,
                           const Common::Localization::ILocalizationTimer& timerTexts,
                           const Common::DataProviders::ICurrencyDataProvider& currencyData,
                           Common::PanelAnimation::IPanelAnimation& panelAnimation,
                           Plugins::RewardedAd::IAdController& ads, Common::Sound::ISoundController& sound,
                           Shop::IShopScrollController& shopScroll);

  // Has to run before the panel is first seen, as the price and refill amounts are written nowhere
  // else.
  void Initialize() override;
  // Does nothing while the panel is closed.
  void Update(float deltaTime) override;

 private:
  /// Seconds between two checks of whether an advert is ready.
  static constexpr float Timer = 3;

  void Open();
  void Close();
  void ShowAmounts();
  void CheckAdvert();
  void BuyForHard();
  void WatchAdvert();
  // Adds energy without taking payment; `BuyForHard` does that itself.
  void Refill(EEnergyBuyType type, int amount);
  bool CanPay() const;

  IEnergyRecoveryView& _view;
  UI::IUIMetaManager& _windows;
  Common::Currency::ICurrencyStorage& _currencies;
  Navigation::INavigationController& _navigation;
  // Belongs to the main menu's view and is just read here, so the panel shows that countdown and
  // doesn't run one of its own.
  const Common::TimeProviders::DateTimeTimerView& _countdown;
  const Common::Localization::ILocalizationTimer& _timerTexts;
  const Common::DataProviders::ICurrencyDataProvider& _currencyData;
  Common::PanelAnimation::IPanelAnimation& _panelAnimation;
  Plugins::RewardedAd::IAdController& _ads;
  Common::Sound::ISoundController& _sound;
  Shop::IShopScrollController& _shopScroll;
  // Seconds left until the next advert check; each check sets it back to `Timer`, whatever caused
  // it.
  float _timer = Timer;
  // Declared last and so destroyed first, while the members its handlers use still exist.
  Subscriptions _subscriptions;
};

}
