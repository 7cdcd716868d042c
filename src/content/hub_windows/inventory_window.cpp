/*
 * Builds the inventory screen: the hero between the equipment slots above, and a drawer below with
 * the stats, two tabs and either the item grid or the list of skills. The drawer and the stage
 * hang on one line at a share of the screen's height, so that they move together on a taller
 * screen. The parts shared with the common hero view go into HeroInfoView, which has to be made
 * first, because the inventory's canvas view takes it as one of its own parts.
 */
#include "content/hub_windows/inventory_window.h"

#include "content/cells/hero_panel.h"
#include "content/cells/skill_cell.h"
#include "content/hub_stage/showpiece.h"
#include "content/hub_windows/currency_bar.h"
#include "content/hub_windows/drawer.h"
#include "content/hub_windows/hub_window.h"
#include "hub/equipment/inventory/toggle_view.h"

namespace Content {

using Meta::Inventory::EToggleAction;

namespace {

// The action both names the tab's object and tells its view which panel the tab stands for.
Meta::Inventory::ToggleView* InventoryTab(SceneObject& row, EToggleAction action, std::string key) {
  const auto tab = Kit::Tab(row, EnumName(action), std::move(key)).Size(270, Kit::TapSize);
  return &*Kit::Attach<Meta::Inventory::ToggleView>(tab, Meta::Inventory::ToggleParts{tab, action});
}

/// The loadout as a list that spells each skill out.
std::vector<Common::Skill::SkillInfoView*> DescribedSkills(SceneObject& area) {
  // On the shortest screen a part of the third row shows, so that the player sees that there is more.
  constexpr float RowHeight = 172, TextLeft = 168;
  const auto list = Kit::ScrollList(Kit::Well(area, "Well"), "List", 12, {Kit::Gap, 16}).Fill({0, 4});
  std::vector<Common::Skill::SkillInfoView*> skills;
  // Makes a row for every slot of the loadout, filled or not, so the list's index is the slot's
  // number.
  for (int slot = 0; slot < SkillSlots; ++slot) {
    const auto row = Kit::Card(list->Content().Object(), std::to_string(slot), Kit::Navy).Size(0, RowHeight);
    Common::Skill::SkillInfoView& skill = row.Object().Instantiate(SkillCell);
    Kit::Root(skill.Object(), "Skill").Size(124, 170).TopLeft(22, 20);
    // The bar of cards would be too small to read under so small a cell.
    SceneObject& cards = *skill.Progress->Object().Parent();
    // The bar leaves the cell for the row but is still the one that the skill's view points to, so
    // it goes on showing progress. False drops its old place in the world, and the pin then sets
    // it in the row's upper right corner, where the name's inset of 220 leaves room.
    cards.SetParent(&row.Object(), false);
    Kit::Pin(RectTransform::Of(cards), {1, 1}, {Kit::Gap, 18});
    // The row already says all that the skill's card would.
    skill.Button.SetInteractable(false);
    // From here the cell's view writes the name and the description into the row's labels, as its
    // own pointers are replaced. This must be done before the view is first filled. The name takes
    // the row from 10 to 64 and the description what is below.
    skill.SkillName =
        &*Kit::Label(row, "Name", "", 42).Fill({TextLeft, 10, 220, RowHeight - 64}).AlignLeft().Tint(Kit::TextGold);
    skill.Description =
        &*Kit::Label(row, "Description", "", 32).Fill({TextLeft, 64, 24, 6}).AlignLeft().AlignTop().Wrapped();
    skills.push_back(&skill);
  }
  return skills;
}

}

Meta::Inventory::InventoryCanvasView& InventoryWindow(SceneObject& root) {
  // A taller screen gives this share of its extra height to the hero, and the rest to the grid.
  constexpr float HeroShare = 0.25f;
  // Counted from the line a quarter down the screen. At a height of 1920 that line is at 480,
  // which cancels the last term and puts the drawer right under the bar and the slots. At 2320 the
  // line is at 580, so the hero gets 100 of the extra 400 and the grid 300.
  constexpr float DrawerTop = CurrencyBarHeight + EquipSlotsHeight + 28 - HeroShare * 1920;
  constexpr float TabsTop = HeroStatsHeight + 16, ListTop = TabsTop + Kit::TapSize + 16;
  const auto placement = HubWindow(root, Meta::UI::EUIMetaWindow::Inventory);

  // Hangs on the same line as the drawer. The bottom inset ends the stage 24 above the drawer, so
  // at a height of 1920 it is exactly EquipSlotsHeight high, and a change to DrawerTop carries it
  // along.
  const auto stage =
      Kit::Area(root, "Equipment").Between({0, 1 - HeroShare}, {1, 1}, {44, CurrencyBarHeight + 4, 44, 24 - DrawerTop});
  const auto middle = Kit::Area(stage, "RotateArea").Fill({176, 0});
  Kit::Attach<HeroSpot>(Kit::Area(middle, "HeroSpot").Fill({0, 92, 0, 8}));
  Text& heroName = Kit::Label(middle, "HeroName", "", Kit::HeadingSize).TopStrip(0, 76);

  const auto body = Drawer(Kit::Area(root, "Drawer").Between({0, 0}, {1, 1 - HeroShare}, {0, DrawerTop, 0, 0}));
  const auto stats = Kit::Area(body, "Parameters").TopStrip(0, HeroStatsHeight);
  const auto tabs = Kit::Row(body, "Tabs", 12).TopStrip(TabsTop, Kit::TapSize).Packed();
  Button& autoEquip = Kit::TextButton(body, "AutoEquipButton", Kit::Gold, "UI/AUTO_EQUIP", Kit::BodySize)
                          .Size(380, Kit::TapSize)
                          .TopRight(0, TabsTop);
  const auto itemsPanel = Kit::Area(body, "InventoryPanel").Fill({0, ListTop, 0, 0});
  // Takes the same place as the items panel and starts hidden, so that the window opens on the
  // items.
  const auto skillsPanel = Kit::Area(body, "SkillsPanel").Fill({0, ListTop, 0, 0}).Hidden();
  const ItemWellParts items = ItemWell(itemsPanel);
  AddCurrencyBar(root);

  // The initialisers run in order, so the items tab is made first and stands to the left of the
  // skills tab.
  auto& heroInfo = root.Add<Common::Inventory::HeroInfoView>(
      Common::Inventory::HeroInfoParts{.HeroName = heroName,
                                       .EquipSlotDatas = EquipSlots(stage),
                                       .SkillInfoViews = DescribedSkills(skillsPanel),
                                       .InventoryStatsViews = HeroStats(stats),
                                       .SlotsTransform = &items.Grid,
                                       .SkillsPanel = &skillsPanel.Object(),
                                       .InventoryPanel = &itemsPanel.Object(),
                                       .ToggleViews = {InventoryTab(tabs, EToggleAction::Items, "UI/INVENTORY_ITEMS"),
                                                       InventoryTab(tabs, EToggleAction::Skills, "UI/HERO_SKILLS")}});
  // The punch moves the stage alone, so the drawer and its grid stay still.
  return root.Add<Meta::Inventory::InventoryCanvasView>(
      placement,
      Meta::Inventory::InventoryParts{middle, heroInfo, items.EmptyText, autoEquip, Kit::Punchable(stage, 0.03f)});
}

}
