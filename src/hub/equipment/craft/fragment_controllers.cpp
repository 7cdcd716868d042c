/*
 * Moves fragments between the player's stock and the craft slots. A tap on a stock button finds
 * the first free slot, sets it up and then spends one fragment; a tap on a filled slot credits the
 * fragment back and empties the slot. Each change of a slot also goes to the shared counter, which
 * tells its listeners whether the set is complete. FragmentFactory creates a controller for each
 * view and hands it to the storage that owns it.
 */
#include "hub/equipment/craft/fragment_controllers.h"

#include <string>

#include "hub/equipment/craft/fragment_kinds.h"

namespace Meta::Craft::inline Controllers {

using Common::Currency::ECurrencyType;
using Common::Currency::ICurrencyStorage;
using Common::Sound::ESound;

FragmentController::FragmentController(BuildFragmentView& view, ICurrencyStorage& stock, IFragmentFullHandler& counter,
                                       const Common::Reward::RewardSettings& looks,
                                       Common::Sound::ISoundController& sound)
    : _view(view),
      _stock(stock),
      _counter(counter),
      _looks(looks),
      _sound(sound),
      _tapped(view.Button.OnClick.Subscribe([this] { GiveBack(true); })) {
  // The scene's own background stays until a fragment is first taken out.
  _view.FragmentIcon.Object().SetActive(false);
}

void FragmentController::SetupFragment(ECurrencyType currencyType) {
  // A fragment already in the slot goes back to the stock and off the count first, so a
  // replacement neither loses it nor counts the slot twice.
  ReturnFragment();
  // Before the count, whose listeners price what lies in the slots.
  _fragment = currencyType;
  _counter.AddFragment();
  ShowFragment();
  _view.PunchView.Punch();
  _sound.PlayClip(ESound::Craft_Add);
}

void FragmentController::RemoveFragment(bool onClick) {
  if (!_fragment) return;
  // Emptied before the count drops, so a listener that reads the slots no longer finds this
  // fragment.
  _fragment.reset();
  _counter.RemoveFragment();
  ShowFragment();
  if (onClick) _sound.PlayClip(ESound::Craft_Remove);
}

void FragmentController::GiveBack(bool onClick) {
  if (!_fragment) return;
  // Credited first, because RemoveFragment clears the value read here.
  _stock.AddCurrency(*_fragment, 1);
  RemoveFragment(onClick);
}

void FragmentController::ShowFragment() {
  // An empty slot lies on the ground of the plainest fragment.
  const Common::Item::ResourceData* look =
      _looks.ResourceData(_fragment ? GetRewardByCurrency(*_fragment) : Common::Reward::ERewardType::FragmentCommon);
  _view.Background.SetSprite(look ? look->Bg : nullptr);
  _view.FragmentIcon.SetSprite(_fragment && look ? look->Icon : nullptr);
  _view.FragmentIcon.Object().SetActive(HasFragment());
}

CraftFragmentController::CraftFragmentController(CraftFragmentView& view, ICurrencyStorage& stock,
                                                 const IFragmentStorage& slots)
    : _view(view), _stock(stock), _slots(slots) {
  ShowCount();
  _subscriptions += view.FragmentButton.OnClick.Subscribe([this] { RemoveFragment(); });
  _subscriptions += stock.OnCurrencyChange.Subscribe([this](ECurrencyType currency, int) {
    // A change of another currency would otherwise make this button punch for nothing.
    if (currency == _view.Fragment) ShowCount();
  });
}

void CraftFragmentController::ShowCount() {
  _view.FragmentCount.SetText(std::to_string(_stock.GetCurrency(_view.Fragment)));
  _view.PunchView.Punch();
}

void CraftFragmentController::RemoveFragment() {
  IFragmentController* slot = _slots.GetFragment();
  // With no free slot or nothing in stock, the tap changes nothing.
  if (!slot || !_stock.HaveCurrencyForCost(_view.Fragment, 1)) return;
  slot->SetupFragment(_view.Fragment);
  _stock.SpendCurrency(_view.Fragment, 1);
}

void FragmentFactory::Initialize() {
  for (CraftFragmentView* button : _view.FragmentViews) {
    _stockButtons.AddFragment(std::make_unique<CraftFragmentController>(*button, _stock, _slots));
  }
  // The order of the views here is the order in which GetFragment fills the slots.
  for (BuildFragmentView* slot : _view.BuildFragments) {
    _slots.AddController(std::make_unique<FragmentController>(*slot, _stock, _counter, _looks, _sound));
  }
}

}
