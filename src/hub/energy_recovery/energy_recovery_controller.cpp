/*
 * Runs the energy panel, from showing it to refilling energy. Window, button, currency and advert
 * events arrive through subscriptions made in the constructor, while `Initialize` fills in the
 * fixed terms and `Update` keeps the countdown and the advert button fresh. Both ways of getting
 * energy end in `Refill`, which announces the change before making it.
 */
#include "hub/energy_recovery/energy_recovery_controller.h"

#include "platform/core/numbers.h"
#include "platform/core/texts.h"

namespace Meta::EnergyRecovery::inline Controllers {

using Common::Currency::ECurrencyType;
using Common::Sound::ESound;
using Plugins::RewardedAd::EShowResult;
using UI::EUIMetaWindow;

EnergyRecoveryController::EnergyRecoveryController(
    IEnergyRecoveryView& view, UI::IUIMetaManager& windows, Common::Currency::ICurrencyStorage& currencies,
    Navigation::INavigationController& navigation, const MainMenu::MainMenuCanvasView& mainMenu,
    const Common::Localization::ILocalizationTimer& timerTexts,
    const Common::DataProviders::ICurrencyDataProvider& currencyData,
    Common::PanelAnimation::IPanelAnimation& panelAnimation, Plugins::RewardedAd::IAdController& ads,
    Common::Sound::ISoundController& sound, Shop::IShopScrollController& shopScroll)
    : _view(view),
      _windows(windows),
      _currencies(currencies),
      _navigation(navigation),
      _countdown(mainMenu.DateTimeTimerView),
      _timerTexts(timerTexts),
      _currencyData(currencyData),
      _panelAnimation(panelAnimation),
      _ads(ads),
      _sound(sound),
      _shopScroll(shopScroll) {
  _subscriptions += windows.OnWindowShow.Subscribe([this](EUIMetaWindow window) {
    if (window == EUIMetaWindow::EnergyRecovery) Open();
  });
  _subscriptions += view.OnClose.Subscribe([this] { Close(); });
  _subscriptions += view.OnADButtonClick.Subscribe([this] { WatchAdvert(); });
  _subscriptions += view.OnHardButtonClick.Subscribe([this] { BuyForHard(); });
  // Listens to every currency: energy changes the count and the bar, and hard currency changes the
  // colour of the price.
  _subscriptions += currencies.OnCurrencyChange.Subscribe([this](ECurrencyType, int) { ShowAmounts(); });
  _subscriptions += ads.OnRewardVideoIsReady.Subscribe([this] { CheckAdvert(); });
}

void EnergyRecoveryController::Initialize() {
  // The price and the two refill amounts are written once here and not again when the panel opens.
  const Common::DataProviders::EnergyData& terms = _currencyData.EnergyData();
  _view.SetupHardPrice(terms.HardCost);
  _view.SetupHardAmount(terms.HardAmount);
  _view.SetupADAmount(terms.AdAmount);
  ShowAmounts();
  CheckAdvert();
}

void EnergyRecoveryController::Update(float deltaTime) {
  // `_timer` stands still while the panel is closed; `Open` checks the advert at once and restarts
  // it.
  if (!_windows.IsWindowShown(EUIMetaWindow::EnergyRecovery)) return;
  _timer -= deltaTime;
  // With frames of 0.5 seconds the check comes at the sixth frame, when 3 has run down to 0.
  if (_timer <= 0) CheckAdvert();
  if (_countdown.IsEnable()) _view.SetupTimer(_timerTexts.GetTimer(_countdown.Delta(), false));
}

void EnergyRecoveryController::Open() {
  CheckAdvert();
  _view.Punch();
  _sound.PlayClip(ESound::UI_Change);
  // The title's punch is passed on as a callback, to follow the panel's animation.
  _panelAnimation.AnimationDelay(std::nullopt, [this] { _view.TitlePunch(); });
}

void EnergyRecoveryController::Close() {
  _windows.HidePanel(EUIMetaWindow::EnergyRecovery);
  _sound.PlayClip(ESound::UI_Change);
}

void EnergyRecoveryController::ShowAmounts() {
  const int energy = _currencies.GetCurrency(ECurrencyType::Energy);
  const int maximum = _currencyData.GetMaxValue(ECurrencyType::Energy);
  _view.SetupEnergy(Format("{0}/{1}", energy, maximum));
  _view.SetupBarFill(Fraction(energy, maximum));
  // Nothing is left to wait for at or above the maximum, so at 25 of 20 the count reads "25/20"
  // and the timer is blank.
  if (energy >= maximum) _view.SetupTimer("");
  _view.SetupHardColor(CanPay());
}

void EnergyRecoveryController::CheckAdvert() {
  _view.SetupADButtonInteractable(_ads.IsReadyRewarded());
  _timer = Timer;
}

// Without enough hard currency the tap sends the player to the shop and scrolls it down, and
// nothing is bought.
void EnergyRecoveryController::BuyForHard() {
  if (CanPay()) {
    // The refill comes before the payment, so listeners to `OnEnergyBuy` still see the hard
    // currency from before the purchase.
    Refill(EEnergyBuyType::hard, _currencyData.EnergyData().HardAmount);
    _currencies.SpendCurrency(ECurrencyType::Hard, _currencyData.EnergyData().HardCost);
    return;
  }
  _navigation.NavigateTo(EUIMetaWindow::Shop);
  // Over the shop itself there is no change of screen to take the panel away.
  if (_windows.IsWindowShown(EUIMetaWindow::EnergyRecovery)) Close();
  _shopScroll.ScrollDown();
}

void EnergyRecoveryController::WatchAdvert() {
  // The button's state can be some seconds old, so readiness is asked again at the tap.
  if (!_ads.IsReadyRewarded()) return;
  // The advert service outlives the hub.
  _ads.ShowRewarded([self = Handle(*this)](EShowResult result) {
    // The handle is empty once the controller is gone, and then the result is dropped. An advert
    // that ends with a result other than `Finished` gives no energy.
    if (self && result == EShowResult::Finished) {
      self->Refill(EEnergyBuyType::ad, self->_currencyData.EnergyData().AdAmount);
    }
  });
}

void EnergyRecoveryController::Refill(EEnergyBuyType type, int amount) {
  const int energy = _currencies.GetCurrency(ECurrencyType::Energy);
  // With 18 energy and a refill of 10 this reports 18 and 28. The sum is made in 64 bits so that
  // it can't overflow before `Saturate` narrows it.
  OnEnergyBuy.Raise(type, energy, Saturate(std::int64_t{energy} + amount));
  _currencies.AddCurrency(ECurrencyType::Energy, amount);
}

// Used for both the price's colour and the purchase, so the two follow the same rule.
bool EnergyRecoveryController::CanPay() const {
  return _currencies.HaveCurrencyForCost(ECurrencyType::Hard, _currencyData.EnergyData().HardCost);
}

}
