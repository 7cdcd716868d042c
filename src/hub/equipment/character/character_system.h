/*
 * Declares the class that holds the hero on show and changes it at start-up, on browsing and on
 * window changes. Other controllers read that hero through ShownCharacter and learn of browsing
 * through OnCharacterSwap, so the whole screen follows _shown. The selected hero lives in the
 * roster and may differ from it.
 */
#pragma once

#include <optional>
#include <vector>

#include "frame/currency/currency.h"
#include "frame/currency/currency_icons_settings.h"
#include "frame/data_providers/character_data.h"
#include "frame/localization/localization.h"
#include "frame/mediators/mediators.h"
#include "hub/equipment/character/character.h"
#include "hub/equipment/character/characters_canvas_view.h"
#include "hub/equipment/shop/shop.h"
#include "hub/navigation/navigation.h"
#include "hub/ui/ui.h"
#include "progression/character/character.h"
#include "progression/info/info.h"
#include "progression/inventory/inventory.h"

namespace Meta::Character::inline Controllers {

/// Runs the hero screen, and is the one judge of which hero is on show. A player who went to the shop in order to
/// afford a hero finds that hero again on coming straight back.
class CharacterSystem final : public ICharacterSystem, public Common::Mediators::IInitialize {
 public:
  // skillCards gets no field, yet the click handlers keep a reference to it, so it has to outlive
  // them.
  CharacterSystem(CharactersCanvasView& view, ITemplateFactory& factory, const ITemplateStorage& models,
                  Common::Character::ICharacterDataStorage& roster,
                  Common::Character::ICharacterSkillDataStorage& loadouts,
                  const Common::DataProviders::ICharacterDataProvider& characters,
                  const Common::Currency::ICurrencyStorage& currencies,
                  const Common::Currency::CurrencyIconsSettings& currencyIcons,
                  Common::Inventory::IHeroInfoController& heroInfo, Common::Info::ISkillInfoHandler& skillCards,
                  const Common::Localization::ILocalization& localization,
                  const Common::Localization::ILocalizationCharacters& heroNames, UI::IUIMetaManager& windows,
                  Navigation::INavigationController& navigation, Shop::IShopScrollController& shopScroll);

  void Initialize() override;
  Common::Character::ECharacterType ShownCharacter() const override { return _shown; }

 private:
  void OnWindowChange(UI::EUIMetaWindow window);
  void Browse(int step);
  void Select();
  void Buy();
  void SendToShop(Common::Currency::ECurrencyType lacking);
  // Redraws the whole panel with its punch animation, then calls ShowButtons. It raises no event
  // itself.
  void Refresh();
  void ShowButtons();

  CharactersCanvasView& _view;
  ITemplateFactory& _factory;
  const ITemplateStorage& _models;
  Common::Character::ICharacterDataStorage& _roster;
  const Common::DataProviders::ICharacterDataProvider& _characters;
  const Common::Currency::ICurrencyStorage& _currencies;
  const Common::Currency::CurrencyIconsSettings& _currencyIcons;
  Common::Inventory::IHeroInfoController& _heroInfo;
  const Common::Localization::ILocalization& _localization;
  const Common::Localization::ILocalizationCharacters& _heroNames;
  Navigation::INavigationController& _navigation;
  Shop::IShopScrollController& _shopScroll;
  // In display order, as the factory returns it. Empty until Initialize, and Browse does nothing
  // while it is empty.
  std::vector<Common::Character::ECharacterType> _heroes;
  // Holds the enum's zero value until Initialize copies the roster's selected hero.
  Common::Character::ECharacterType _shown{};
  // Set by SendToShop. It survives the change to the shop, and is cleared on a change to another
  // window, the hero screen included.
  std::optional<Common::Character::ECharacterType> _remembered;
  Subscriptions _subscriptions;
};

}
