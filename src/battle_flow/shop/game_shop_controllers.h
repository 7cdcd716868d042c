/*
 * Declares the controllers behind the battle's shop window. Each one subscribes in its
 * constructor; the two that show data also fill it in once in Initialize, because their events
 * report only later changes.
 */
#pragma once

#include "battle/ui/ui.h"
#include "battle_flow/shop/game_shop_canvas_view.h"
#include "frame/currency/currency.h"
#include "frame/data_providers/shop_data.h"
#include "frame/localization/localization.h"
#include "frame/mediators/mediators.h"

namespace Game::Shop::inline Controllers {

/// Opens and closes the battle's shop.
class GameShopDisplayController final : public IGameShopDisplayController {
 public:
  // The view serves only to subscribe to its close event and is not kept.
  GameShopDisplayController(IGameShopDisplayView& view, UI::IUIGameManager& windows);

  void ShowShop() override;

 private:
  UI::IUIGameManager& _windows;
  Subscription _closed;
};

/// Keeps the shop's two amounts up to date.
class GameShopCurrenciesController final : public IGameShopCurrenciesController, public Common::Mediators::IInitialize {
 public:
  GameShopCurrenciesController(IGameShopCurrenciesView& view, Common::Currency::ICurrencyStorage& currencies);

  void Initialize() override { ShowAmounts(); }

 private:
  void ShowAmounts();

  IGameShopCurrenciesView& _view;
  // Const, as the controller only reads it; the constructor takes it as non-const and subscribes
  // through that.
  const Common::Currency::ICurrencyStorage& _currencies;
  // Declared after the two references that its callback uses, so they are set before it can fire.
  Subscription _currencyChanged;
};

/// Fills the shop's cards with the hard-currency packs, each granted at a press.
class GameShopPacksController final : public Common::Mediators::IInitialize {
 public:
  GameShopPacksController(const GameShopCanvasView& view, const Common::DataProviders::IShopCurrencyDataProvider& packs,
                          Common::Currency::ICurrencyStorage& currencies,
                          Common::Localization::ILocalization& localization);

  void Initialize() override { FillCards(); }

 private:
  void FillCards();

  const GameShopCanvasView& _view;
  const Common::DataProviders::IShopCurrencyDataProvider& _packs;
  // Not const, since a pressed card adds its amount here.
  Common::Currency::ICurrencyStorage& _currencies;
  const Common::Localization::ILocalization& _localization;
  // The pack names are localized text, so a new language means filling the cards again.
  Subscription _languageChanged;
};

}
