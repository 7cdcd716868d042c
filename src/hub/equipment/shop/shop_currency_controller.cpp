/*
 * Fills the cards of the currency packs and carries out the taps on them. A change of language
 * refills the cards, while a change of hard currency redraws just the soft packs' prices, whose
 * colour follows the balance. A tap on a hard pack gives its amount at once; a tap on a soft pack
 * goes through BuySoft, which checks the balance, spends, gives and then raises the event.
 */
#include "hub/equipment/shop/shop_currency_controller.h"

#include <algorithm>

#include "frame/currency/price_text.h"

namespace Meta::Shop::inline Controllers {

using Common::Currency::ECurrencyType;
using Common::Reward::ERewardType;

namespace {

/// A blank before the last three digits: "25 000", " 500".
std::string SpacedAmount(int amount) {
  std::string digits = std::to_string(amount);
  // The minimum keeps the unsigned subtraction from wrapping below three digits: "50" gets its
  // blank at 2 - 2 = 0. One blank is all that is added, so 1000000 becomes "1000 000".
  return digits.insert(digits.size() - std::min<std::size_t>(digits.size(), 3), " ");
}

}

ShopCurrencyController::ShopCurrencyController(ShopCanvasView& view,
                                               const Common::DataProviders::IShopCurrencyDataProvider& packs,
                                               Common::Currency::ICurrencyStorage& currencies,
                                               Common::Localization::ILocalization& localization,
                                               UI::IUIMetaManager& windows, IShopScrollController& scroll,
                                               Reward::IMetaRewardController& rewards)
    : _view(view),
      _packs(packs),
      _currencies(currencies),
      _localization(localization),
      _scroll(scroll),
      _rewards(rewards) {
  _subscriptions += localization.OnLanguageChange.Subscribe([this] { FillCards(); });
  _subscriptions += currencies.OnCurrencyChange.Subscribe([this](ECurrencyType currency, int) {
    if (currency == ECurrencyType::Hard) ShowPrices();
  });
  _subscriptions += windows.OnWindowChange.Subscribe([this](UI::EUIMetaWindow window) {
    if (window != UI::EUIMetaWindow::Shop) return;
    for (ItemShopView* card : _view.HardCurrencies) card->Punch();
  });
}

void ShopCurrencyController::FillCards() {
  const auto& hardPacks = _packs.HardShopDatas();
  // Packs and cards are paired by index, and the shorter list sets the count. A card beyond the
  // packs is left as it was.
  for (std::size_t i = 0; i < std::min(hardPacks.size(), _view.HardCurrencies.size()); ++i) {
    const auto& pack = hardPacks[i];
    // The action holds its own copy of the pack, so a later tap does not depend on this loop's
    // reference.
    FillCard(*_view.HardCurrencies[i], pack.LocalizationKey, std::to_string(pack.Amount),
             [this, pack] { Give(ERewardType::Hard, pack.Amount); });
  }
  const auto& softPacks = _packs.SoftShopDatas();
  for (std::size_t i = 0; i < std::min(softPacks.size(), _view.SoftCurrencies.size()); ++i) {
    const auto& pack = softPacks[i];
    FillCard(*_view.SoftCurrencies[i], pack.LocalizationKey, SpacedAmount(pack.Amount),
             [this, pack] { BuySoft(pack.Cost, pack.Amount); });
  }
  ShowPrices();
}

void ShopCurrencyController::FillCard(ItemShopView& card, const std::string& nameKey, std::string amount,
                                      Action onTap) {
  card.SetupItemName(_localization.Get(Format(Common::DataProviders::ShopLocalization, nameKey)));
  card.SetupItemAmount(std::move(amount));
  // The cards are filled again on each change of language. Without this the old action would stay
  // beside the new one, and one tap would buy twice.
  card.RemoveButtonListeners();
  card.AddButtonAction(std::move(onTap));
}

void ShopCurrencyController::ShowPrices() {
  const auto& packs = _packs.SoftShopDatas();
  for (std::size_t i = 0; i < std::min(packs.size(), _view.SoftCurrencies.size()); ++i) {
    _view.SoftCurrencies[i]->SetupItemPrice(
        Common::Currency::PriceText(_currencies, ECurrencyType::Hard, packs[i].Cost));
  }
}

void ShopCurrencyController::BuySoft(int price, int amount) {
  // A red price does not block the tap, so the balance is checked here, before anything is spent.
  // A player who falls short is taken to the lower end of the list.
  if (!_currencies.HaveCurrencyForCost(ECurrencyType::Hard, price)) {
    _scroll.ScrollDown();
    return;
  }
  _currencies.SpendCurrency(ECurrencyType::Hard, price);
  Give(ERewardType::Soft, amount);
  OnSoftBought.Raise(price, amount);
}

void ShopCurrencyController::Give(ERewardType currency, int amount) {
  // A pack has no loot box behind it, so no box id is passed.
  _rewards.GiveReward({Common::Reward::MakeReward(currency, amount)}, std::nullopt);
}

}
