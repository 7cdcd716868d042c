/*
 * Builds the hub's main menu under a root object: chapter title, hero area, two columns of side
 * buttons, a play button and the currency bar. The side buttons and the play button are named
 * after the window they lead to, and Opens puts the view that links button and window on each. The
 * pieces are made first and then handed over together in MainMenuParts, when the canvas view is
 * added to the root.
 */
#include "content/hub_windows/main_menu_screen.h"

#include <utility>

#include "content/hub_stage/showpiece.h"
#include "content/hub_windows/currency_bar.h"
#include "content/hub_windows/hub_window.h"

namespace Content {

using Meta::MainMenu::ButtonDirectionView;
using Meta::UI::EUIMetaWindow;

namespace {

constexpr float SideButtonSide = 152;
// Measured from the top of one button to the top of the next, so 204 - 152 = 52 units stay free
// between two in a column.
constexpr float SideButtonPitch = 204;
/// The task button's countdown is wider than the button, and needs room between it and the screen's edge.
constexpr float TaskLineOverhang = 36;
// 36 + 12 = 48: the countdown sticks out 36 units past the button, which leaves 12 between it and
// the edge of the stage.
constexpr float SideButtonInset = TaskLineOverhang + 12;

Kit::Widget<Button> SideButton(SceneObject& stage, EUIMetaWindow window, Sprite icon, std::string key = "") {
  return Kit::IconButton(stage, EnumName(window), std::move(icon), Kit::Navy, std::move(key)).Size(SideButtonSide);
}

// The view goes on the button's own object; a pointer is returned because the list of shortcuts
// holds pointers.
ButtonDirectionView* Opens(Button& button, EUIMetaWindow window) {
  return &button.Object().Add<ButtonDirectionView>(Meta::MainMenu::ButtonDirectionParts{button, window});
}

// Takes the first shortcut of the bar to be the energy one and hangs the countdown on its object.
// The list must not be empty, as front() has no defined result then.
Common::TimeProviders::DateTimeTimerView& EnergyCountdown(const Meta::MainMenu::CurrencyBarParts& bar) {
  SceneObject& energy = bar.Shortcuts.front()->Object();
  const auto text = Kit::Label(energy, "Timer", "", Kit::SmallSize).BottomStrip(-26, 40, 60).Tint(Kit::TextGreen);
  return Kit::Attach<Common::TimeProviders::DateTimeTimerView>(text, *text);
}

}

Meta::MainMenu::MainMenuCanvasView& MainMenuScreen(SceneObject& root) {
  using enum EUIMetaWindow;
  const auto placement = HubWindow(root, MainMenu);
  // Keeps clear of the currency bar above and of the tab bar below, with TabRise added because the
  // chosen tab's plate stands that much higher than the bar.
  const auto stage = Kit::Area(root, "Stage").Fill({0, CurrencyBarHeight, 0, TabBarHeight + TabRise});

  const auto chapter = Kit::Label(stage, "Chapter", "", 88).Between({0, 0.85f}, {1, 0.96f}, {Kit::Margin, 0});
  const auto hero = Kit::Area(stage, "HeroSpot").Between({0, 0.24f}, {1, 0.83f}, {110, 0});
  HeroSpot& spot = hero.Object().Add<HeroSpot>();

  const auto sides = Kit::Area(stage, "Shortcuts").Between({0, 0.24f}, {1, 0.8f}, {SideButtonInset, 0});
  const auto tasks = SideButton(sides, Task, Kit::Icon("scroll-unfurled"_shape, Kit::GoldIcon)).TopLeft();
  // The negative inset widens the strip past the button on both sides: 152 + 2 * 36 = 224 units.
  Text& taskLine = Kit::Label(tasks, "Label", "", Kit::SmallSize).BottomStrip(-18, 40, -TaskLineOverhang);
  const auto levels = SideButton(sides, LevelReward, Kit::Icon("present"_shape, Kit::BlueIcon), "UI/MENU_LEVELS")
                          .TopLeft(0, SideButtonPitch);
  const auto settings = SideButton(sides, Settings, Kit::Icon("cog"_shape), "UI/SETTINGS").TopRight();
  const auto debug =
      SideButton(sides, Debug, Kit::Icon("spotted-bug"_shape, Kit::GreenIcon)).TopRight(0, SideButtonPitch);

  // The pedestal spreads below the columns of buttons, but the hero stands between them.
  spot.Flanks = {&tasks.Transform(), &levels.Transform(), &settings.Transform(), &debug.Transform()};

  // Ends at 0.24 of the stage's height, just where the hero's area begins, so the two meet without
  // overlapping.
  const auto foot = Kit::Area(stage, "Foot").Between({0, 0.02f}, {1, 0.24f});
  const auto play = Kit::TextButton(foot, EnumName(StartGame), Kit::Gold, "UI/PLAY", Kit::TitleSize).Size(560, 184);

  Meta::MainMenu::CurrencyBarParts bar = CurrencyBar(root);
  auto& countdown = EnergyCountdown(bar);
  // Appended at the end, so the bar's own shortcuts keep their places and the view gets a single
  // list of the buttons that open windows.
  bar.Shortcuts.insert(bar.Shortcuts.end(), {Opens(play, StartGame), Opens(tasks, Task), Opens(levels, LevelReward),
                                             Opens(settings, Settings), Opens(debug, Debug)});
  return root.Add<Meta::MainMenu::MainMenuCanvasView>(
      placement, Meta::MainMenu::MainMenuParts{
                     .Currencies = bar.Currencies,
                     .CurrencyDirectionViews = bar.Shortcuts,
                     .DateTimeTimerView = countdown,
                     .RotateArea = hero,
                     .ChapterText = chapter,
                     .TaskText = taskLine,
                     .TaskBadge = Kit::Badge(tasks, "Badge"),
                     .PunchViews = {&Kit::Punchable(play, 0.1f), &Kit::Punchable(chapter), &Kit::Punchable(tasks, 0.1f),
                                    &Kit::Punchable(levels, 0.1f), &Kit::Punchable(settings, 0.1f)}});
}

}
