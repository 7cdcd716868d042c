/*
 * Builds the hub window in which the player browses heroes, picks or buys one and chooses his
 * skills. The upper part is a stage with the hero's spot, his name and the buttons; the lower part
 * is a drawer with his stats, his skill cells and a selector under each cell. The code only lays
 * out widgets and creates views, then hands them all to one CharactersCanvasView, so the parts
 * must exist before it is added. The heights of stage and drawer come from the same constants and
 * have to change together.
 */
#include "content/hub_windows/characters_window.h"

#include "content/cells/hero_panel.h"
#include "content/cells/skill_cell.h"
#include "content/hub_stage/showpiece.h"
#include "content/hub_windows/currency_bar.h"
#include "content/hub_windows/drawer.h"
#include "content/hub_windows/hub_window.h"

namespace Content {

using Meta::Character::SkillSelectorView;

namespace {

constexpr float SelectorButtonHeight = Kit::TapSize;
// A skill cell with its selector button below it; the panels are placed above this height too.
constexpr float LoadoutHeight = HeroSkillsHeight + SelectorButtonHeight;

/// Points to the right until it is turned.
Kit::Widget<Image> Pointer(SceneObject& parent, float size) {
  return Kit::Picture(parent, "Pointer", Kit::Icon("play-button"_shape)).Size(size);
}

Kit::Widget<Button> BrowseButton(SceneObject& stage, std::string name, float degrees) {
  const auto button = Kit::BlankButton(stage, std::move(name), Kit::Blue).Size(120, 168);
  Pointer(Kit::ButtonFace(button), 76).Turned(degrees);
  return button;
}

/// `shift` moves the panel sideways, to keep those of the outer slots on the screen.
SkillSelectorView* SkillSelector(SceneObject& row, int slot, float shift) {
  constexpr int Alternatives = 2;
  const auto column = Kit::Area(row, std::to_string(slot));
  const auto button =
      Kit::BlankButton(column, "Button", Kit::Blue).Size(SkillCellSize.x, SelectorButtonHeight).Bottom();
  // The view gets this area and not the pointer, whose quarter turn is thus kept apart from
  // whatever is done to the indicator.
  const auto indicator = Kit::Area(Kit::ButtonFace(button), "Indicator");
  Pointer(indicator, 52).Turned(-90);

  // Starts hidden, 24 above the cells and buttons, so that an open panel leaves the whole loadout
  // in sight.
  const auto panel = Kit::Area(column, "Panel").Size(544, 384).Bottom(shift, LoadoutHeight + 24).Hidden();
  // The tail undoes the panel's shift and so stays over its own column: in the first slot the
  // panel moves 148 to the right and the tail 148 back. Turned by 45 degrees, the square shows a
  // corner as its point.
  Kit::Picture(panel, "Tail", Kit::PanelSprite({Kit::Slate.To, Kit::Slate.To}, 10))
      .Size(64)
      .Bottom(-shift, -22)
      .Turned(45);
  const auto options =
      Kit::Row(Kit::Surface(panel, "Ground", Kit::PanelSprite(Kit::Slate)), "Options", 24).Fill({0, 32, 0, 12});
  Kit::PopIn(panel);
  std::vector<Meta::Character::SelectSkillView*> cells;
  // The order of the cells is the order of the alternatives, and each cell is named after its
  // index. The selecting view goes on the cell's own object, beside the view that shows the skill.
  for (int i = 0; i < Alternatives; ++i) {
    Common::Skill::SkillInfoView& cell = options.Object().Instantiate(NamedSkillCell);
    cell.Object().SetName(std::to_string(i));
    cells.push_back(&cell.Object().Add<Meta::Character::SelectSkillView>(Meta::Character::SelectSkillParts{cell}));
  }
  return &*Kit::Attach<SkillSelectorView>(
      column, Meta::Character::SkillSelectorParts{button, indicator, panel, std::move(cells)});
}

std::vector<SkillSelectorView*> SkillSelectors(SceneObject& area) {
  const auto row = Kit::Row(area, "Selectors", 8).Sharing();
  std::vector<SkillSelectorView*> selectors;
  // One entry for each slot, from left to right; the outer panels move inwards by 148. The count
  // of selectors made so far serves as the slot's index, so it is read before the new one is
  // added.
  for (const float shift : {148.f, 0.f, 0.f, -148.f}) {
    selectors.push_back(SkillSelector(row, static_cast<int>(selectors.size()), shift));
  }
  return selectors;
}

}

Meta::Character::CharactersCanvasView& CharactersWindow(SceneObject& root) {
  // The sum of what is stacked in the drawer, with its margins. The stage ends one gap above it,
  // so a part that grows here takes its room from the hero.
  constexpr float DrawerHeight = 24 + HeroStatsHeight + Kit::Gap + LoadoutHeight + TabBarHeight + TabRise + 8;
  constexpr Vector2 ActionSize{420, 116};
  const auto placement = HubWindow(root, Meta::UI::EUIMetaWindow::Characters);

  const auto stage = Kit::Area(root, "Stage").Fill({0, CurrencyBarHeight, 0, DrawerHeight + Kit::Gap});
  // The side insets of 200 clear the browse buttons, which take up 64 + 120 = 184, and the bottom
  // inset clears the action button by 4.
  const auto middle = Kit::Area(stage, "RotateArea").Fill({200, 0, 200, ActionSize.y + 4});
  // The pedestal finds this spot by its component while the window is active. It has no flanks,
  // because the insets already keep the buttons out of it, so the hero is fitted by the spot's
  // size alone.
  Kit::Attach<HeroSpot>(Kit::Area(middle, "HeroSpot").Fill({0, 120, 0, 8}));
  const auto heroName = Kit::Label(middle, "HeroName", "", Kit::TitleSize).TopStrip(-4, 96);
  Button& previous = BrowseButton(stage, "PreviousButton", 180).Left(64, 16);
  Button& next = BrowseButton(stage, "NextButton", 0).Right(64, 16);
  const auto select = Kit::LabelButton(stage, "SelectButton", Kit::Gold).Size(ActionSize.x, ActionSize.y).Bottom();
  // Has the same place and size as the select button, so the two are meant to take turns.
  const auto buy = Kit::PriceButton(stage, "BuyButton", nullptr).Size(ActionSize.x, ActionSize.y).Bottom();

  const auto body = Drawer(Kit::Area(root, "Drawer").BottomStrip(0, DrawerHeight));
  const auto stats = Kit::Area(body, "Parameters").TopStrip(0, HeroStatsHeight);
  const auto skills = Kit::Area(body, "Skills").TopStrip(HeroStatsHeight + Kit::Gap, LoadoutHeight);
  // Added before the window's main view, which takes a reference to it.
  auto& heroInfo = root.Add<Common::Inventory::HeroInfoView>(Common::Inventory::HeroInfoParts{
      .HeroName = heroName,
      .SkillInfoViews = HeroSkills(Kit::Area(skills, "Cells").TopStrip(0, HeroSkillsHeight)),
      .InventoryStatsViews = HeroStats(stats)});
  AddCurrencyBar(root);

  // The selectors are made within this call, after the skill cells, and fill the same area: their
  // buttons come to lie in the strip that the cells leave free at the bottom.
  return root.Add<Meta::Character::CharactersCanvasView>(
      placement, Meta::Character::CharactersParts{.RotateArea = middle,
                                                  .HeroInfoView = heroInfo,
                                                  .PreviousButton = previous,
                                                  .NextButton = next,
                                                  .SelectButton = select,
                                                  .SelectButtonText = Kit::LabelOf(select),
                                                  .BuyButton = buy->Button,
                                                  .BuyIcon = buy->Icon,
                                                  .BuyPrice = buy->Price,
                                                  .PunchView = Kit::Punchable(heroName, 0.12f),
                                                  .SkillSelectorViews = SkillSelectors(skills)});
}

}
