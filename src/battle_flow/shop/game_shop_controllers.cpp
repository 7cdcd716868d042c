/*
 * Runs the battle's shop window with three separate controllers: one shows and hides it, one
 * copies the soft and hard amounts from the currency storage to the view, and one fills the cards
 * with packs. A pressed card only adds to the storage and leaves the shown amounts alone, as those
 * follow the storage's change event.
 */
#include "battle_flow/shop/game_shop_controllers.h"

#include <string>

#include "platform/core/texts.h"

namespace Game::Shop::inline Controllers {

using Common::Currency::ECurrencyType;
using UI::EUIGameWindow;

GameShopDisplayController::GameShopDisplayController(IGameShopDisplayView& view, UI::IUIGameManager& windows)
    : _windows(windows) {
  _closed = view.OnClose.Subscribe([this] {
    // Hidden before the event is raised, so that listeners of OnShopClose find the shop already
    // gone.
    _windows.HideWindow(EUIGameWindow::Shop);
    OnShopClose.Raise();
  });
}

void GameShopDisplayController::ShowShop() { _windows.ShowWindow(EUIGameWindow::Shop); }

// The callback ignores which currency changed and by how much, and reads both amounts afresh.
GameShopCurrenciesController::GameShopCurrenciesController(IGameShopCurrenciesView& view,
                                                           Common::Currency::ICurrencyStorage& currencies)
    : _view(view),
      _currencies(currencies),
      _currencyChanged(currencies.OnCurrencyChange.Subscribe([this](auto, int) { ShowAmounts(); })) {}

void GameShopCurrenciesController::ShowAmounts() {
  _view.SetupSoftCount(_currencies.GetCurrency(ECurrencyType::Soft));
  _view.SetupHardCount(_currencies.GetCurrency(ECurrencyType::Hard));
}

GameShopPacksController::GameShopPacksController(const GameShopCanvasView& view,
                                                 const Common::DataProviders::IShopCurrencyDataProvider& packs,
                                                 Common::Currency::ICurrencyStorage& currencies,
                                                 Common::Localization::ILocalization& localization)
    : _view(view),
      _packs(packs),
      _currencies(currencies),
      _localization(localization),
      _languageChanged(localization.OnLanguageChange.Subscribe([this] { FillCards(); })) {}

// Runs at the start and again on each language change, so its steps must bear repeating. With 4
// cards and 3 packs, cards 0 to 2 are filled and card 3 is hidden; with 4 cards and 5 packs, the
// last pack gets no card.
void GameShopPacksController::FillCards() {
  const auto& packs = _packs.HardShopDatas();
  for (std::size_t i = 0; i < _view.Hard.size(); ++i) {
    Meta::Shop::ItemShopView& card = *_view.Hard[i];
    card.Object().SetActive(i < packs.size());
    if (i >= packs.size()) continue;
    // Clears the action of an earlier fill, which would otherwise remain beside the new one and
    // grant the pack twice at one press.
    card.RemoveButtonListeners();
    card.SetButtonInteractable(true);
    card.SetupItemName(_localization.Get(Format(Common::DataProviders::ShopLocalization, packs[i].LocalizationKey)));
    card.SetupItemAmount(std::to_string(packs[i].Amount));
    // The amount is copied into the action, so a later press depends neither on the loop's index
    // nor on the pack list.
    card.AddButtonAction([this, amount = packs[i].Amount] { _currencies.AddCurrency(ECurrencyType::Hard, amount); });
  }
}

}
