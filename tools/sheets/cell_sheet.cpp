/*
 * Photographs the game's item, reward and skill cells, filled with made-up contents. DrawCells
 * loads the translations, sets the picture's size and then draws one group of screens after
 * another. Every screen starts from BlankScreen, which empties the studio, and ends with Shoot.
 * Looks come from the content tables, so their order in a table is their order on the sheet. Only
 * the hero panel and the skill popup look up translated texts, which is why they are drawn once
 * per language, after that language has been made current.
 */
#include "content/cells/hero_panel.h"
#include "content/cells/item_cell.h"
#include "content/cells/skill_cell.h"
#include "content/icons/item_icons.h"
#include "content/icons/reward_icons.h"
#include "content/icons/skill_icons.h"
#include "content/icons/task_icons.h"
#include "content/kit/kit.h"
#include "platform/core/texts.h"
#include "sheets/sheets.h"

namespace Sheets {
namespace {

namespace Kit = Content::Kit;
using Common::Item::EItemRarity;
using Common::Skill::ESkillRarity;
using Common::Skill::ESkillType;

// Clearing comes first so that nothing of the previous screen shows in the next picture.
// References to objects of that earlier screen must not be used after this call.
SceneObject& BlankScreen(Studio& studio) {
  studio.Clear();
  SceneObject& root = studio.Scene().CreateObject("");
  Kit::WindowRoot(root, "Cells");
  Kit::Backdrop(root);
  return root;
}

SceneObject& CellGrid(SceneObject& screen, float top, float height, Vector2 cell) {
  return Kit::Grid(Kit::Well(screen, "Well").TopStrip(top, height, 16), "Grid", cell, {12, 12});
}

void AddFilledCell(SceneObject& grid, const Sprite& ground, const Sprite& icon, const std::string& text) {
  Common::Item::ItemView& cell = grid.Instantiate(Content::ItemCell);
  cell.SetupBackground(ground);
  cell.SetupIcon(icon);
  cell.SetupText(text);
}

void DrawRewardCells(Studio& studio) {
  SceneObject& screen = BlankScreen(studio);
  SceneObject& kinds = CellGrid(screen, 16, 980, {160, 180});
  int count = 1;
  for (const auto& [type, look] : Content::RewardIcons().Resources) {
    // The sum only yields amounts of different lengths: from 1 it goes to 7, 49, 343, 2401, and
    // then 16807 % 12000 = 4807.
    AddFilledCell(kinds, look.Bg, look.Icon, std::to_string(count = count * 7 % 12000));
  }
  for (const auto& [rarity, color] : Content::SkillCellColors().SkillCells) {
    auto& cell = kinds.Instantiate(Content::SkillRewardCell);
    // The rarity's number doubles as an index into the skill types, just to give each rarity a
    // different icon. There must be more skill types than the highest rarity's number.
    cell.SetupIcon(Content::SkillIcons().GetSkillIcon(EnumValues<ESkillType>()[static_cast<int>(rarity)]));
    cell.SetupBackgroundColor(color);
    cell.SetupText(12);
  }

  // The strips are stacked by hand with gaps of 16: the first ends at 16 + 980 = 996, this one
  // spans 1012 to 1492, and the next starts at 1508. A change of one height means moving the
  // strips below it.
  SceneObject& boxes = CellGrid(screen, 1012, 480, {192, 216});
  for (const auto& [type, look] : Content::LootBoxIcons().Boxes) {
    AddFilledCell(boxes, look.Bg, look.IconClosed, "1");
    AddFilledCell(boxes, look.Bg, look.IconOpened, "");
  }

  SceneObject& tasks = CellGrid(screen, 1508, 396, {100, 100});
  for (const auto& [type, icon] : Content::TaskIcons()) AddFilledCell(tasks, Kit::CardSprite(), icon, "");
  for (const auto& [type, icon] : Content::CurrencyIcons().CurrenciesIcons) Kit::Picture(tasks, "Currency", icon);
  studio.Shoot("reward_cells");
}

void DrawItemCells(Studio& studio) {
  SceneObject& grid = CellGrid(BlankScreen(studio), 16, 1888, {160, 160});
  const std::vector<EItemRarity> rarities = EnumValues<EItemRarity>();
  int index = 0;
  for (const auto& [slot, icons] : Content::ItemIcons().Storages) {
    for (const Sprite& icon : icons.Sprites) {
      // The index runs on from slot to slot, so the rarities keep cycling instead of starting
      // afresh. It is raised here, before the next line prints it: the first icon gets the first
      // rarity and "Lv. 1".
      const Sprite ground = Content::RarityCells().RarityCell(rarities[index++ % rarities.size()]);
      AddFilledCell(grid, ground, icon, Format("Lv. {0}", index));
    }
  }
  studio.Shoot("item_cells");
}

void FillSampleSkill(Common::Skill::SkillInfoView& view, int index, const Translations& texts) {
  // Steps of seven spread the samples over the skill list: indices 0 to 3 pick entries 1, 8, 15
  // and 22. The list must be long enough for the highest index passed in.
  const ESkillType skill = EnumValues<ESkillType>()[index * 7 + 1];
  view.SetupSkillIcon(Content::SkillIcons().GetSkillIcon(skill));
  view.SetupSkillName(texts.Get(Format("Skills/{0}", skill)));
  view.SetupSkillDescription(texts.Get(Format("Skills/DESC_{0}", skill)));
  view.SetupCellColor(Content::SkillCellColors().GetCellByRarity(static_cast<ESkillRarity>(index % 3)));
  view.SetupIconColor(index > 0);
  view.SetupStars(index);
  // Progress follows the index as well: 0, 6, 12 and 18 out of 20. Only index 3 passes true as the
  // last argument.
  view.SetupProgress(index * 6, 20, index == 3);
}

void DrawHeroPanel(Studio& studio, const Translations& texts) {
  SceneObject& screen = BlankScreen(studio);
  Content::EquipSlots(Kit::Area(screen, "Slots").TopStrip(32, Content::EquipSlotsHeight, Kit::Margin));

  const auto panel = Kit::Panel(screen, "Panel").Fill({16, 760, 16, 16});
  for (auto* line : Content::HeroStats(Kit::Area(panel, "Stats").TopStrip(32, Content::HeroStatsHeight, 24))) {
    line->Text.SetText(texts.Get(Format("CharacterParams/{0}", line->Param)) +
                       ": <color=yellow>12%</color><color=green>+3.25%</color>");
  }
  int index = 0;
  for (auto* cell : Content::HeroSkills(Kit::Area(panel, "Skills").TopStrip(340, Content::HeroSkillsHeight, 24))) {
    FillSampleSkill(*cell, index++, texts);
  }
  for (auto* line : Content::ItemStats(Kit::Area(panel, "Item").BottomStrip(40, Content::ItemStatsHeight, 100))) {
    line->Text.SetText(texts.Get("CharacterParams/ResourceRegen"));
    line->TextValue.SetText("+12");
  }
  studio.Shoot("hero_panel_" + texts.CurrentLanguage());

  // This empties the studio again, so `screen` and `panel` from above are gone from here on. The
  // popup gets sample 2, the same skill as the third cell of the panel.
  SceneObject& popup = BlankScreen(studio);
  Kit::Dim(popup);
  FillSampleSkill(Content::SkillPanel(popup.AddChild("")), 2, texts);
  studio.Shoot("skill_panel_" + texts.CurrentLanguage());
}

}

void DrawCells(Studio& studio) {
  Translations& texts = studio.Scene().Translations();
  texts.Load(studio.Files());
  studio.SetSize(810, 1440);
  DrawRewardCells(studio);
  DrawItemCells(studio);
  for (const std::string& language : texts.Languages()) {
    texts.SetCurrentLanguage(language);
    DrawHeroPanel(studio, texts);
  }
}

}
