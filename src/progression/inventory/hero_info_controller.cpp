/*
 * Fills the hero panel in independent passes for equipment, parameter lines and skills, reading
 * the stores afresh on each call. Equipment is matched to cells by slot kind, parameter lines by
 * the parameter each view carries, and skills by position. Nothing is cached here, so a panel
 * shows a later change only after the matching pass runs again.
 */
#include "progression/inventory/hero_info_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/texts.h"
#include "platform/ui/text.h"
#include "progression/inventory/hero_info_view.h"
#include "progression/item/item_cells.h"

namespace Common::Inventory::inline Controllers {
namespace {

// Works in double to keep the scaling by 100 precise: 12.346 becomes 1234.6, then 1235, then
// 12.35.
float RoundToHundredths(float value) { return static_cast<float>(std::round(double{value} * 100) / 100); }

/// Rings take the ring slots in turn; every other item has one place.
Slot::EquipSlotData* SlotFor(HeroInfoView& view, Slot::EEquipSlot kind) {
  for (Slot::EquipSlotData& slot : view.EquipSlotDatas) {
    // A ring slot matches only while its ItemModel is null, so this relies on SetupItems clearing
    // the slots first and storing each item as it goes. For other kinds the first slot of that
    // kind is returned even when it is filled.
    if (slot.EquipSlot == kind && (kind != Slot::EEquipSlot::Ring || !slot.ItemModel)) return &slot;
  }
  return nullptr;
}

}

HeroInfoController::HeroInfoController(
    Character::ICharactersItemsModelStorage& equipment, Character::ICharacterParamsModelController& params,
    Character::ICharacterDataStorage& roster, Character::ICharacterSkillDataStorage& loadouts,
    Skill::ISkillModelController& skillModels, Skill::ISkillsProgressStorage& skillProgress,
    const Skill::SkillCellIconsSettings& skillCells, DataProviders::ISkillProgressDataProvider& skillUpgrades,
    Localization::ILocalization& texts, Localization::ILocalizationParam& paramNames,
    Localization::ILocalizationSkills& skillNames, const Item::ItemRarityCell& rarityCells)
    : _equipment(equipment),
      _params(params),
      _roster(roster),
      _loadouts(loadouts),
      _skillModels(skillModels),
      _skillProgress(skillProgress),
      _skillCells(skillCells),
      _skillUpgrades(skillUpgrades),
      _texts(texts),
      _paramNames(paramNames),
      _skillNames(skillNames),
      _rarityCells(rarityCells) {}

void HeroInfoController::SetupItems(HeroInfoView& view) {
  // A panel that is filled again must have its ring slots free again.
  for (Slot::EquipSlotData& slot : view.EquipSlotDatas) slot.ItemModel = nullptr;

  for (const Item::ItemPtr& item : _equipment.CharacterItems()) {
    Slot::EquipSlotData* slot = SlotFor(view, item->EquipSlot);
    if (!slot) return;

    FillSlotCell(slot->ItemView, *item);
    // Marks the slot as taken, so that a second ring goes on to the next ring slot.
    slot->ItemModel = item;
  }
}

void HeroInfoController::SetupStats(HeroInfoView& view, Character::ECharacterType characterType) {
  for (InventoryStatsView* line : view.InventoryStatsViews) {
    // A line whose parameter is neither plain nor a percentage keeps the text it had.
    if (Character::IsPlainParam(line->Param) || Character::IsPercentParam(line->Param)) {
      line->Text.SetText(StatLine(characterType, line->Param));
    }
  }
}

void HeroInfoController::SetupSkills(HeroInfoView& view, Character::ECharacterType characterType) {
  const Character::Loadout skills = _loadouts.GetCharacterSkills(characterType);
  // Stops at the shorter list: three skills and four cells leave the fourth cell untouched.
  for (std::size_t i = 0; i < std::min(skills.size(), view.SkillInfoViews.size()); ++i) {
    SetupSkill(*view.SkillInfoViews[i], skills[i]);
  }
}

void HeroInfoController::SetupSkill(Skill::SkillInfoView& view, Skill::ESkillType skillType) {
  const Skill::ISkillModel* model = _skillModels.GetSkillModel(skillType);
  const int level = _skillProgress.SkillLvl(skillType);
  // The level is capped so that the lookup never goes past the last one. A skill at level 1 asks
  // for the cards of level 2, while one at MaxSkillLevel asks for that level again.
  const int nextLevelCards = _skillUpgrades.GetSkillUpgradeCard(skillType, std::min(level + 1, Skill::MaxSkillLevel));

  view.SkillType = skillType;
  // A skill without a model still gets its name, colour, stars and progress, only with a null
  // icon.
  view.SetupSkillIcon(model ? model->SkillIcon() : nullptr);
  view.SetupSkillName(_skillNames.GetSkillName(skillType));
  view.SetupCellColor(_skillCells.GetCellByRarity(_skillUpgrades.GetSkillRarity(skillType)));
  view.SetupStars(level);
  view.SetupProgress(_skillProgress.SkillProgressCount(skillType), nextLevelCards, level >= Skill::MaxSkillLevel);
}

void HeroInfoController::FillSlotCell(Item::ItemView& cell, const Item::ItemModel& item) const {
  Item::ShowItem(cell, item, _rarityCells, _texts);
  cell.SetupIconColor(Color{});
  cell.SetupButtonInteractable(true);
  cell.SetupIconSize(Vector2(Item::ItemIconInset), Vector2(-Item::ItemIconInset));
}

std::string HeroInfoController::StatLine(Character::ECharacterType hero, Character::ECharacterParams param) const {
  const char* unit = Character::IsPercentParam(param) ? "%" : "";
  const float value = RoundToHundredths(_params.CharacterParam(hero, param));
  const float bonus = RoundToHundredths(_params.ItemParam(hero, param));

  std::string line = Format("{0}: <color=yellow>{1}{2}</color>", _paramNames.GetParam(param), value, unit);
  // The bonus is compared after rounding, so 0.004 becomes 0 and adds no "+0". For a percentage
  // with value 12.5 and bonus 3, a bought hero's line ends in 12.5% and +3%, and an unbought
  // hero's in 12.5% alone.
  if (_roster.IsBought(hero) && bonus > 0) line += Format("<color=green>+{0}{1}</color>", bonus, unit);
  return line;
}

}
