/*
 * Declares the controllers behind the two kinds of fragment view and the factory that creates
 * them. The two kinds meet through IFragmentStorage, where a stock button looks up a free slot,
 * and through the currency storage, which both change. A slot holds its fragment itself, while the
 * number of filled slots lives in the shared counter, so a change of one must be matched in the
 * other.
 */
#pragma once

#include <optional>

#include "frame/currency/currency.h"
#include "frame/mediators/mediators.h"
#include "frame/sound/sound.h"
#include "hub/equipment/craft/craft.h"
#include "hub/equipment/craft/craft_canvas_view.h"
#include "progression/reward/reward_settings.h"

namespace Meta::Craft::inline Controllers {

/// A slot for one fragment. A tap gives the fragment back.
class FragmentController final : public IFragmentController {
 public:
  FragmentController(BuildFragmentView& view, Common::Currency::ICurrencyStorage& stock, IFragmentFullHandler& counter,
                     const Common::Reward::RewardSettings& looks, Common::Sound::ISoundController& sound);

  // Takes nothing from the stock for the new fragment: the caller pays, as CraftFragmentController
  // does.
  void SetupFragment(Common::Currency::ECurrencyType currencyType) override;
  // Drops the fragment without crediting the stock, as when the slots are cleared; `onClick` only
  // decides whether the sound plays.
  void RemoveFragment(bool onClick) override;
  bool HasFragment() const override { return _fragment.has_value(); }
  // Throws std::bad_optional_access on an empty slot, so ask HasFragment first.
  Common::Currency::ECurrencyType Fragment() const override { return _fragment.value(); }
  void ReturnFragment() override { GiveBack(false); }

 private:
  void GiveBack(bool onClick);
  void ShowFragment();

  BuildFragmentView& _view;
  Common::Currency::ICurrencyStorage& _stock;
  IFragmentFullHandler& _counter;
  const Common::Reward::RewardSettings& _looks;
  Common::Sound::ISoundController& _sound;
  std::optional<Common::Currency::ECurrencyType> _fragment;
  // Declared last, so that it is built after and destroyed before the fields its handler uses.
  Subscription _tapped;
};

/// Shows the stock of one kind of fragment. A tap moves one into the first free slot.
class CraftFragmentController final : public ICraftFragmentController {
 public:
  CraftFragmentController(CraftFragmentView& view, Common::Currency::ICurrencyStorage& stock,
                          const IFragmentStorage& slots);

  void RemoveFragment() override;

 private:
  void ShowCount();

  CraftFragmentView& _view;
  Common::Currency::ICurrencyStorage& _stock;
  const IFragmentStorage& _slots;
  Subscriptions _subscriptions;
};

/// Gives each stock button and each slot of the craft screen its controller.
class FragmentFactory final : public IFragmentFactory, public Common::Mediators::IInitialize {
 public:
  FragmentFactory(CraftCanvasView& view, ICraftFragmentStorage& stockButtons, IFragmentStorage& slots,
                  Common::Currency::ICurrencyStorage& stock, IFragmentFullHandler& counter,
                  const Common::Reward::RewardSettings& looks, Common::Sound::ISoundController& sound)
      : _view(view),
        _stockButtons(stockButtons),
        _slots(slots),
        _stock(stock),
        _counter(counter),
        _looks(looks),
        _sound(sound) {}

  // To be run once: a second run would add a second controller for each view.
  void Initialize() override;

 private:
  CraftCanvasView& _view;
  ICraftFragmentStorage& _stockButtons;
  IFragmentStorage& _slots;
  Common::Currency::ICurrencyStorage& _stock;
  IFragmentFullHandler& _counter;
  const Common::Reward::RewardSettings& _looks;
  Common::Sound::ISoundController& _sound;
};

}
