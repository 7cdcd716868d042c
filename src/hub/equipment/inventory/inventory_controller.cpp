/*
 * Connects the inventory screen to its data. Entering the window writes the selected hero's name
 * and skills; a change to another window puts the tabs back to the items. The tabs' own change
 * events decide which of the two panels is active, while the grid looks after itself through
 * GridKeeper.
 */
#include "hub/equipment/inventory/inventory_controller.h"

#include "hub/equipment/inventory/toggle_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "progression/skill/skill_info_view.h"

namespace Meta::Inventory::inline Controllers {

using Common::Skill::SkillInfoView;
using UI::EUIMetaWindow;

InventoryController::InventoryController(InventoryCanvasView& view, ISlotStorage& slots, ISlotFactory& factory,
                                         Common::Inventory::IInventoryStorage& inventory, UI::IUIMetaManager& windows,
                                         const Common::Character::ICharacterDataStorage& roster,
                                         Common::Inventory::IHeroInfoController& heroInfo,
                                         const Common::Localization::ILocalizationCharacters& heroNames,
                                         const Common::Localization::ILocalizationSkills& skillTexts)
    : _view(view),
      _panel(view.HeroInfoView),
      _roster(roster),
      _heroInfo(heroInfo),
      _heroNames(heroNames),
      _skillTexts(skillTexts),
      _grid(EUIMetaWindow::Inventory, view.InventoryEmptyText, slots, factory, inventory, windows) {
  for (const ToggleView* tab : _panel.ToggleViews) {
    _subscriptions += tab->Toggle.OnValueChanged.Subscribe([this, tab](bool isOn) {
      // A tab that goes off is ignored; the one that comes on sets both panels.
      if (isOn) OnToggleChange(tab->ToggleAction);
    });
  }
  _subscriptions += windows.OnWindowChange.Subscribe([this](EUIMetaWindow window) {
    if (window == EUIMetaWindow::Inventory) {
      Enter();
    } else {
      // Runs at each change to another window, so the next visit starts on the items tab.
      ResetTabs();
    }
  });
}

void InventoryController::Initialize() {
  _grid.Fill();
  ResetTabs();
}

void InventoryController::Enter() {
  // Asked for at each entry, since the selection may have changed while another screen was open.
  const Common::Character::ECharacterType hero = _roster.SelectedCharacter();
  _panel.HeroName.SetText(_heroNames.GetCharacter(hero));
  _heroInfo.SetupSkills(_panel, hero);
  for (SkillInfoView* skill : _panel.SkillInfoViews) {
    skill->SetupSkillDescription(_skillTexts.GetSkillDesc(skill->SkillType));
  }
  _view.PunchView.Punch();
}

void InventoryController::ResetTabs() {
  // Sets each tab, true only for Items, so it doesn't matter which one was on.
  for (const ToggleView* tab : _panel.ToggleViews) tab->Toggle.SetIsOn(tab->ToggleAction == EToggleAction::Items);
}

void InventoryController::OnToggleChange(EToggleAction action) {
  const bool showsSkills = action == EToggleAction::Skills;
  _panel.SkillsPanel->SetActive(showsSkills);
  _panel.InventoryPanel->SetActive(!showsSkills);
  // The skills are punched only when their panel has just been made active.
  if (!showsSkills) return;
  for (SkillInfoView* skill : _panel.SkillInfoViews) skill->PunchView.Punch();
}

}
