/*
 * Fills each skill slot's panel with the shown hero's alternatives, and turns clicks into an open
 * panel or a skill card. The constructor subscribes Rebuild to changes of hero, loadout and
 * window, and Rebuild closes the panels before it fills the cells again. Which panel is open is
 * not kept in a field; it is read from the panels' own active state.
 */
#include "hub/equipment/character/character_skill_selector_controller.h"

#include "platform/core/lists.h"

namespace Meta::Character::inline Controllers {

using Common::Skill::ESkillType;
using Common::Skill::SkillInfoView;

CharacterSkillSelectorController::CharacterSkillSelectorController(
    CharactersCanvasView& view, ICharacterSystem& heroes, Common::Character::ICharacterDataStorage& roster,
    Common::Character::ICharacterSkillDataStorage& loadouts, const Common::Skill::ISkillsProgressStorage& progress,
    Common::Inventory::IHeroInfoController& heroInfo, Common::Info::ISkillInfoHandler& skillCards,
    UI::IUIMetaManager& windows, Common::Sound::ISoundController& sound)
    : _slots(view.SkillSelectorViews),
      _heroes(heroes),
      _roster(roster),
      _loadouts(loadouts),
      _progress(progress),
      _heroInfo(heroInfo),
      _skillCards(skillCards),
      _sound(sound) {
  for (int slot = 0; slot < CountOf(_slots); ++slot) {
    _subscriptions += _slots[slot]->Button.OnClick.Subscribe([this, slot] { TogglePanel(*_slots[slot]); });
    for (const SelectSkillView* option : _slots[slot]->Skills) {
      const SkillInfoView& cell = option->SkillView;
      // The cell is the view's own object, and its SkillType is read at the click, so the handler
      // follows later rebuilds.
      _subscriptions += cell.Button.OnClick.Subscribe([this, &cell, slot] { ShowOption(cell.SkillType, slot); });
    }
  }
  // The events carry different arguments, one for a hero swap and three for a skill choice, so
  // this handler accepts and ignores them all.
  const auto rebuild = [this](auto...) { Rebuild(); };
  _subscriptions += heroes.OnCharacterSwap.Subscribe(rebuild);
  _subscriptions += roster.OnCharacterSelect.Subscribe(rebuild);
  _subscriptions += loadouts.OnSkillSelect.Subscribe(rebuild);
  // CharacterSystem picks the shown hero in its own handler of this event, which has to run before
  // this one.
  _subscriptions += windows.OnWindowChange.Subscribe([this](UI::EUIMetaWindow window) {
    if (window == UI::EUIMetaWindow::Characters) Rebuild();
  });
  _subscriptions += skillCards.OnShowSkillInfo.Subscribe([this](ESkillType) { OpenPanel(nullptr); });
}

void CharacterSkillSelectorController::Rebuild() {
  OpenPanel(nullptr);
  const Common::Character::SkillAlternatives alternatives = _loadouts.GetSkillSelector(_heroes.ShownCharacter());
  for (int slot = 0; slot < CountOf(_slots); ++slot) {
    const std::vector<ESkillType> skills = alternatives.ValueOr(slot);
    const std::vector<SelectSkillView*>& cells = _slots[slot]->Skills;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // With 2 skills and 3 cells, cells 0 and 1 are shown and filled, while cell 2 is hidden and
      // keeps its old content.
      cells[i]->Object().SetActive(i < skills.size());
      if (i >= skills.size()) continue;
      _heroInfo.SetupSkill(cells[i]->SkillView, skills[i]);
      cells[i]->SkillView.SetupIconColor(_progress.SkillLvl(skills[i]) > 0);
    }
  }
}

void CharacterSkillSelectorController::TogglePanel(const SkillSelectorView& slot) {
  _sound.PlayClip(Common::Sound::ESound::UI_Change);
  // A click on the slot that is already open passes null, and so closes it.
  OpenPanel(slot.Panel.ActiveSelf() ? nullptr : &slot);
}

void CharacterSkillSelectorController::OpenPanel(const SkillSelectorView* opened) {
  for (const SkillSelectorView* slot : _slots) {
    slot->Panel.SetActive(slot == opened);
    slot->ImageTransform.SetLocalRotation(slot == opened ? NoRotation : Euler({0, 0, -180}));
  }
}

// For a hero not yet bought the card gets neither slot nor hero, just the skill.
void CharacterSkillSelectorController::ShowOption(ESkillType skill, int slot) {
  const Common::Character::ECharacterType hero = _heroes.ShownCharacter();
  if (_roster.IsBought(hero)) {
    _skillCards.SetSkillInfo(skill, slot, hero);
  } else {
    _skillCards.SetSkillInfo(skill);
  }
}

}
