/*
 * Declares the filler of hero panels, which holds references to stores, settings and texts and no
 * state of its own. Callers pass the view in and may run the passes separately, for instance only
 * the parameter lines after a change. The views carry the results, including the item in each
 * equipment slot and the type in each skill cell.
 */
#pragma once

#include "frame/data_providers/skill_data.h"
#include "frame/localization/localization.h"
#include "progression/character/character.h"
#include "progression/inventory/inventory.h"
#include "progression/item/item_settings.h"
#include "progression/item/item_view.h"
#include "progression/skill/skill.h"
#include "progression/skill/skill_settings.h"

namespace Common::Inventory::inline Controllers {

/// Fills a hero panel's equipment cells, parameter lines and skill cells from the player's stores.
class HeroInfoController final : public IHeroInfoController {
 public:
  HeroInfoController(Character::ICharactersItemsModelStorage& equipment,
                     Character::ICharacterParamsModelController& params, Character::ICharacterDataStorage& roster,
                     Character::ICharacterSkillDataStorage& loadouts, Skill::ISkillModelController& skillModels,
                     Skill::ISkillsProgressStorage& skillProgress, const Skill::SkillCellIconsSettings& skillCells,
                     DataProviders::ISkillProgressDataProvider& skillUpgrades, Localization::ILocalization& texts,
                     Localization::ILocalizationParam& paramNames, Localization::ILocalizationSkills& skillNames,
                     const Item::ItemRarityCell& rarityCells);

  // Takes no hero, because the worn items are read as one set from the equipment store.
  void SetupItems(HeroInfoView& view) override;
  void SetupStats(HeroInfoView& view, Character::ECharacterType characterType) override;
  void SetupSkills(HeroInfoView& view, Character::ECharacterType characterType) override;
  // SetupSkills calls this for each cell, and it also serves a single skill view on its own.
  void SetupSkill(Skill::SkillInfoView& view, Skill::ESkillType skillType) override;

 private:
  void FillSlotCell(Item::ItemView& cell, const Item::ItemModel& item) const;
  // Builds rich text with colour tags, so the text it is written to has to interpret them.
  std::string StatLine(Character::ECharacterType hero, Character::ECharacterParams param) const;

  // All the references are borrowed and must outlive the controller.
  Character::ICharactersItemsModelStorage& _equipment;
  Character::ICharacterParamsModelController& _params;
  // Consulted only to decide whether a line shows the item bonus.
  Character::ICharacterDataStorage& _roster;
  Character::ICharacterSkillDataStorage& _loadouts;
  Skill::ISkillModelController& _skillModels;
  Skill::ISkillsProgressStorage& _skillProgress;
  const Skill::SkillCellIconsSettings& _skillCells;
  // Gives both the rarity behind the cell colour and the cards needed for the next level.
  DataProviders::ISkillProgressDataProvider& _skillUpgrades;
  Localization::ILocalization& _texts;
  Localization::ILocalizationParam& _paramNames;
  Localization::ILocalizationSkills& _skillNames;
  const Item::ItemRarityCell& _rarityCells;
};

}
