/*
 * Builds the pieces of the battle's hero screen: a button, a backdrop, a stage for the character
 * and the main window with equipment, parameters and skills. Each builder works on the root it is
 * given and ends by adding a view there; the stage alone asks for no window placement. In the main
 * window the sheet at the bottom and the showcase above it are measured from one shared height, so
 * they move together.
 */
#include "content/battle_windows/hero_window.h"

#include <string>
#include <utility>

#include "battle/ui/ui_enums.h"
#include "content/battle_windows/battle_window.h"
#include "content/cells/hero_panel.h"
#include "content/hub_stage/hub_stage.h"
#include "content/hub_stage/showpiece.h"
#include "content/kit/kit.h"
#include "frame/screen/safe_area_view.h"

namespace Content {

using Game::UI::EUIGameWindow;

namespace {

// Also used by the backdrop, which must keep reaching behind the sheet when this changes.
constexpr float HeroSheetHeight = 900;

// Puts a heading at y and returns the area directly beneath it, so a section takes 76 more than
// the height asked for. The parameters, at 24 with 320, end at 24 + 76 + 320 = 420, which leaves
// 24 before the skills at 444.
SceneObject& HeroSheetSection(SceneObject& sheet, std::string name, std::string key, float y, float height) {
  constexpr float HeadingHeight = 76;
  Kit::Caption(sheet, "Heading", std::move(key), 44).TopStrip(y, HeadingHeight, 52).AlignLeft();
  return Kit::Area(sheet, std::move(name)).TopStrip(y + HeadingHeight, height, 36);
}

}

Game::HeroInfo::HeroInfoButtonCanvasView& HeroButtonWindow(SceneObject& root) {
  const auto placement = BattleWindow(root, EUIGameWindow::HeroInfoButton);
  Button& open = Kit::IconButton(root, "Button", Kit::Icon("visored-helm"_shape)).TopRight(Kit::Margin, Kit::Margin);
  return root.Add<Game::HeroInfo::HeroInfoButtonCanvasView>(placement, Game::HeroInfo::HeroInfoButtonParts{open});
}

Game::HeroInfo::HeroInfoBackgroundCanvasView& HeroBackdropWindow(SceneObject& root) {
  const auto placement = BattleWindow(root, EUIGameWindow::HeroInfoBackground);
  Kit::Surface(root, "Night", Kit::SolidSprite(Kit::Night));
  // Ends 200 lower than the top of the sheet, so that no gap opens at the seam between the two.
  Kit::Backdrop(root).Fill({0, 0, 0, HeroSheetHeight - 200});
  return root.Add<Game::HeroInfo::HeroInfoBackgroundCanvasView>(placement, Game::HeroInfo::HeroInfoBackgroundParts{});
}

Game::HeroInfo::HeroInfoCharacterView& HeroWindowStage(SceneObject& root) {
  PlaceHeroInfoStage(root);
  return root.Add<Game::HeroInfo::HeroInfoCharacterView>();
}

Game::HeroInfo::HeroInfoCanvasView& HeroWindow(SceneObject& root) {
  constexpr float Overhang = 48;
  const auto placement = BattleWindow(root, EUIGameWindow::HeroInfo);
  SceneObject& safeArea = Kit::Attach<Common::SafeArea::SafeAreaView>(Kit::Area(root, "SafeArea"));
  const auto name = Kit::Ribbon(safeArea, "HeroName").Size(640, 132).Top(0, Kit::Margin);
  Button& close = Kit::CloseButton(safeArea).TopRight(Kit::Margin, 48);

  // The lower inset is the sheet's height plus a gap, which keeps the equipment and the tap area
  // clear of the sheet.
  const auto showcase =
      Kit::Area(safeArea, "Showcase").Fill({Kit::Margin, 184, Kit::Margin, HeroSheetHeight + Kit::Gap});
  // A tap area, so that the pointer tells a press that reaches it from one on whatever lies over it, such as a card.
  const auto rotateArea = Kit::TapArea(showcase, "RotateArea").Fill({190, 20});
  Kit::Attach<HeroSpot>(rotateArea);
  // The sheet starts 48 below the safe area and is 48 taller, so its top still stands at 900 while
  // its lower border is out of the area.
  const auto sheet = Kit::Panel(safeArea, "Sheet").BottomStrip(-Overhang, HeroSheetHeight + Overhang, 12);
  // This view has to exist before the canvas view below, whose parts refer to it. Braced
  // initialisers run in order, so the skills are built before the parameters although they stand
  // lower; their places come from y alone.
  auto& panel = root.Add<Common::Inventory::HeroInfoView>(Common::Inventory::HeroInfoParts{
      .HeroName = name,
      .EquipSlotDatas = EquipSlots(Kit::Area(showcase, "Equipment")),
      .SkillInfoViews = HeroSkills(HeroSheetSection(sheet, "Skills", "UI/HERO_SKILLS", 444, HeroSkillsHeight)),
      .InventoryStatsViews = HeroStats(HeroSheetSection(sheet, "Parameters", "UI/HERO_PARAMETERS", 24, 320))});
  return root.Add<Game::HeroInfo::HeroInfoCanvasView>(
      placement, Game::HeroInfo::HeroInfoWindowParts{close, panel, rotateArea, Kit::Punchable(name, 0.12f)});
}

}
