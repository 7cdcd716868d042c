/*
 * Runs the hero window during a battle. The panel is filled once at start-up and again when the
 * language changes, while opening the window only shows the character's stage and plays the punch
 * effects. Clicks on skills and items are passed to their card handlers, and closing hides the
 * windows and lets time run on.
 */
#include "battle_flow/hero_info/game_hero_info_controller.h"

#include "progression/skill/skill_info_view.h"

namespace Game::HeroInfo::inline Controllers {

using Common::Character::ECharacterType;
using Common::Slot::EEquipAction;
using Common::Sound::ESound;
using Skills::ESkillInfoType;
using UI::EUIGameWindow;

GameHeroInfoController::GameHeroInfoController(
    const Common::Character::ICharacterDataStorage& roster, HeroInfoCanvasView& view, HeroInfoCharacterView& stage,
    UI::IUIGameManager& windows, Skills::ISkillInfoHandler& skillCard, Common::Info::IItemInfoHandler& itemCard,
    TimeScale::ITimeScaleController& timeScale, Common::Inventory::IHeroInfoController& panels,
    const Common::Localization::ILocalizationCharacters& names, Common::Localization::ILocalization& localization,
    Common::Sound::ISoundController& sound)
    : _roster(roster),
      _view(view),
      _stage(stage),
      _windows(windows),
      _skillCard(skillCard),
      _itemCard(itemCard),
      _timeScale(timeScale),
      _panels(panels),
      _names(names),
      _sound(sound) {
  // The stage stays hidden until the window opens.
  stage.Object().SetActive(false);
  _subscriptions += view.CloseButton.OnClick.Subscribe([this] { Close(); });
  _subscriptions += localization.OnLanguageChange.Subscribe([this] { FillPanel(); });
  _subscriptions += windows.OnWindowOpened.Subscribe([this](EUIGameWindow window) {
    if (window == EUIGameWindow::HeroInfo) Opened();
  });
}

void GameHeroInfoController::Initialize() {
  // Comes before the loops, which look at what the slots hold after filling.
  FillPanel();
  for (const auto* cell : _view.HeroInfoView.SkillInfoViews) {
    _subscriptions += cell->Button.OnClick.Subscribe(
        [this, cell] { _skillCard.SetupSkillInfo(cell->SkillType, ESkillInfoType::HeroInfo); });
  }
  for (const auto& slot : _view.HeroInfoView.EquipSlotDatas) {
    // An empty slot gets no listener, so a click on it opens no card from here.
    if (!slot.ItemModel) continue;
    _subscriptions += slot.ItemView.OnButtonClick.Subscribe(
        [this, item = slot.ItemModel] { _itemCard.ShowItemInfo(item, EEquipAction::Info); });
  }
}

void GameHeroInfoController::FillPanel() {
  const ECharacterType hero = _roster.SelectedCharacter();
  _view.HeroInfoView.HeroName.SetText(_names.GetCharacter(hero));
  _panels.SetupStats(_view.HeroInfoView, hero);
  _panels.SetupSkills(_view.HeroInfoView, hero);
  _panels.SetupItems(_view.HeroInfoView);
}

void GameHeroInfoController::Opened() {
  _stage.Object().SetActive(true);
  _view.LabelPunchView.Punch();
  for (const auto* cell : _view.HeroInfoView.SkillInfoViews) cell->PunchView.Punch();
}

void GameHeroInfoController::Close() {
  _stage.Object().SetActive(false);
  _windows.HideWindow(EUIGameWindow::HeroInfoBackground);
  _windows.HideWindow(EUIGameWindow::HeroInfo);
  // The item card goes too, so that it does not stay on screen without the window beneath it.
  _windows.HideWindow(EUIGameWindow::ItemInfo);
  _windows.ShowWindow(EUIGameWindow::HeroInfoButton);
  _sound.PlayClip(ESound::UI_Change);
  // This class never pauses the battle itself; it only ends the pause on closing.
  _timeScale.Resume();
}

}
