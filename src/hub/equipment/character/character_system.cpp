/*
 * Moves through the list of heroes, sells and selects them, and draws the one in _shown. Button
 * clicks lead to Browse, Select or Buy, which work on _shown and the roster and then redraw:
 * Refresh for another hero, ShowButtons when ownership or selection changed. A window change may
 * replace _shown, and a purchase without enough currency leads to the shop through SendToShop.
 * Initialize has to run first, since it creates the list and the models.
 */
#include "hub/equipment/character/character_system.h"

#include "frame/currency/price_text.h"
#include "platform/core/lists.h"
#include "platform/scene/animator.h"

namespace Meta::Character::inline Controllers {

using Common::Currency::ECurrencyType;
using Common::Skill::ESkillType;
using Common::Skill::SkillInfoView;
using UI::EUIMetaWindow;

CharacterSystem::CharacterSystem(
    CharactersCanvasView& view, ITemplateFactory& factory, const ITemplateStorage& models,
    Common::Character::ICharacterDataStorage& roster, Common::Character::ICharacterSkillDataStorage& loadouts,
    const Common::DataProviders::ICharacterDataProvider& characters,
    const Common::Currency::ICurrencyStorage& currencies, const Common::Currency::CurrencyIconsSettings& currencyIcons,
    Common::Inventory::IHeroInfoController& heroInfo, Common::Info::ISkillInfoHandler& skillCards,
    const Common::Localization::ILocalization& localization,
    const Common::Localization::ILocalizationCharacters& heroNames, UI::IUIMetaManager& windows,
    Navigation::INavigationController& navigation, Shop::IShopScrollController& shopScroll)
    : _view(view),
      _factory(factory),
      _models(models),
      _roster(roster),
      _characters(characters),
      _currencies(currencies),
      _currencyIcons(currencyIcons),
      _heroInfo(heroInfo),
      _localization(localization),
      _heroNames(heroNames),
      _navigation(navigation),
      _shopScroll(shopScroll) {
  _subscriptions += view.PreviousButton.OnClick.Subscribe([this] { Browse(-1); });
  _subscriptions += view.NextButton.OnClick.Subscribe([this] { Browse(1); });
  _subscriptions += view.SelectButton.OnClick.Subscribe([this] { Select(); });
  _subscriptions += view.BuyButton.OnClick.Subscribe([this] { Buy(); });
  for (const SkillInfoView* cell : view.HeroInfoView.SkillInfoViews) {
    // The skill is read at the click, so the card matches what the cell holds by then.
    _subscriptions += cell->Button.OnClick.Subscribe([cell, &skillCards] { skillCards.SetSkillInfo(cell->SkillType); });
  }
  _subscriptions += windows.OnWindowChange.Subscribe([this](EUIMetaWindow window) { OnWindowChange(window); });
  _subscriptions += loadouts.OnSkillSelect.Subscribe(
      [this](ESkillType, ESkillType, int) { _heroInfo.SetupSkills(_view.HeroInfoView, _shown); });
}

void CharacterSystem::Initialize() {
  _heroes = _factory.CreateHeroes();
  _shown = _roster.SelectedCharacter();
  Refresh();
}

void CharacterSystem::OnWindowChange(EUIMetaWindow window) {
  const bool isHeroScreen = window == EUIMetaWindow::Characters;
  // Example: A is selected and B was too dear. When the shop opens, _shown becomes A and B stays
  // remembered; on coming back _shown is B. Opening the main menu in between forgets B, so the
  // hero screen then shows A.
  _shown = isHeroScreen && _remembered ? *_remembered : _roster.SelectedCharacter();
  // Comes after the choice above, since opening the hero screen both uses the remembered hero and
  // clears it.
  if (window != EUIMetaWindow::Shop) _remembered.reset();
  if (isHeroScreen) Refresh();
}

void CharacterSystem::Browse(int step) {
  const int count = CountOf(_heroes);
  if (count == 0) return;
  const int next = IndexOf(_heroes, _shown) + step;
  // Wraps at both ends: with 4 heroes, index 0 and step -1 give -1 and so 3, while index 3 and
  // step 1 give 4 % 4 = 0.
  _shown = _heroes[next < 0 ? count - 1 : next % count];
  // Raised after _shown is set, because listeners such as the skill selector ask ShownCharacter
  // for the hero.
  OnCharacterSwap.Raise(_shown);
  Refresh();
}

// Does not ask about ownership: ShowButtons offers this button for an owned hero alone.
void CharacterSystem::Select() {
  if (_shown == _roster.SelectedCharacter()) return;
  _roster.SelectCharacter(_shown);
  ShowButtons();
}

void CharacterSystem::Buy() {
  if (!_roster.HaveCurrencyForBuy(_shown)) {
    SendToShop(_characters.GetCharacterData(_shown)->CurrencyType);
    return;
  }
  _roster.BuyCharacter(_shown);
  _roster.SelectCharacter(_shown);
  _models.CharacterView(_shown)->Animator.SetTrigger("Select");
  // An owned hero's lines show the equipment's bonuses too.
  _heroInfo.SetupStats(_view.HeroInfoView, _shown);
  ShowButtons();
}

void CharacterSystem::SendToShop(ECurrencyType lacking) {
  // Kept before navigating, since the window change puts _shown back to the selected hero.
  _remembered = _shown;
  OnSwitchToShop.Raise(_shown);
  _navigation.NavigateTo(EUIMetaWindow::Shop);
  // A currency other than Soft leads to the Hard element.
  _shopScroll.ScrollTo(lacking == ECurrencyType::Soft ? Shop::EShopElement::Soft : Shop::EShopElement::Hard);
}

void CharacterSystem::Refresh() {
  Common::Inventory::HeroInfoView& panel = _view.HeroInfoView;
  panel.HeroName.SetText(_heroNames.GetCharacter(_shown));
  _heroInfo.SetupStats(panel, _shown);
  _heroInfo.SetupSkills(panel, _shown);
  for (SkillInfoView* cell : panel.SkillInfoViews) cell->PunchView.Punch();
  _view.PunchView.Punch();
  ShowButtons();
}

// An owned hero gets the Select button, disabled if already selected; another gets the Buy button.
// Without a record for that hero, the icon and price stay as they were.
void CharacterSystem::ShowButtons() {
  const bool isBought = _roster.IsBought(_shown);
  _view.SelectButton.Object().SetActive(isBought);
  _view.BuyButton.Object().SetActive(!isBought);
  if (isBought) {
    const bool isSelected = _shown == _roster.SelectedCharacter();
    _view.SelectButton.SetInteractable(!isSelected);
    _view.SelectButtonText.SetText(_localization.Get(isSelected ? "UI/SELECTED_BUTTON" : "UI/SELECT_BUTTON"));
  } else if (const Common::DataProviders::CharacterData* hero = _characters.GetCharacterData(_shown)) {
    _view.BuyIcon.SetSprite(_currencyIcons.CurrencyIcon(hero->CurrencyType));
    _view.BuyPrice.SetText(Common::Currency::PriceText(_currencies, hero->CurrencyType, hero->Price));
  }
}

}
