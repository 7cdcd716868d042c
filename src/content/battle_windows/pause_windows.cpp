/*
 * Builds the battle's pause button, the pause popup and the settings popup. Each builder takes the
 * placement of its window, creates the widgets under the root and adds the canvas view that
 * receives them.
 */
#include "content/battle_windows/pause_windows.h"

#include <utility>

#include "battle/ui/ui_enums.h"
#include "content/battle_windows/battle_window.h"
#include "content/kit/kit.h"
#include "content/settings/settings_body.h"

namespace Content {

using Game::UI::EUIGameWindow;

Game::Pause::PauseButtonCanvasView& PauseButtonWindow(SceneObject& root) {
  const auto placement = BattleWindow(root, EUIGameWindow::PauseButton);
  Button& pause = Kit::IconButton(root, "Button", Kit::Icon("pause-button"_shape)).TopLeft(Kit::Margin, Kit::Margin);
  return root.Add<Game::Pause::PauseButtonCanvasView>(placement, Game::Pause::PauseButtonParts{pause});
}

Game::Pause::PauseCanvasView& PauseWindow(SceneObject& root) {
  constexpr float Width = 620;
  const auto placement = BattleWindow(root, EUIGameWindow::Pause);
  const auto popup = Kit::Popup(root, {820, 860}, "UI/PAUSE");
  Kit::PopIn(popup.Panel);
  // The children below give only their sizes; the column stacks them in the order in which they
  // are created.
  const auto column = Kit::Column(popup.Body, "Choices", 24);
  // Starts empty and is passed on with the buttons, so that the chapter can be written later.
  Text& chapter = Kit::Label(column, "ChapterText", "", Kit::HeadingSize).Tint(Kit::GoldIcon);
  // The way back into the battle stands out by its colour and by its height, 160 against 136 for
  // the other two.
  Button& resume = Kit::TextButton(column, "ContinueButton", Kit::Gold, "UI/CONTINUE", 56).Size(Width, 160);
  Button& settings = Kit::TextButton(column, "SettingsButton", Kit::Blue, "UI/SETTINGS").Size(Width, 136);
  Button& exit = Kit::TextButton(column, "ExitButton", Kit::Red, "UI/LEAVE_BATTLE").Size(Width, 136);
  Kit::Caption(column, "Warning", "UI/LEAVE_BATTLE_HINT", 32).Size(700, 48).Tint(Kit::TextMuted);
  // The parts take settings before resume, unlike the column on screen. All three are buttons, so
  // a swap would compile and only show as the wrong action on a tap.
  return root.Add<Game::Pause::PauseCanvasView>(placement, Game::Pause::PauseParts{chapter, settings, resume, exit});
}

Game::GameSettings::GameSettingsCanvasView& BattleSettingsWindow(SceneObject& root) {
  // A word on what a battle itself keeps and asks, which leads on to the hub's full pages.
  LegalPages pages{.Privacy = "pages/battle_privacy.html", .Terms = "pages/battle_terms.html"};
  const auto placement = BattleWindow(root, EUIGameWindow::Settings);
  const auto popup = Kit::Popup(root, {960, 1020}, "UI/SETTINGS");
  Kit::PopIn(popup.Panel);
  // The pages are moved into the settings body, so they must not be read after this. Braced
  // arguments run from left to right, which means that the body is built before the back button is
  // added.
  return root.Add<Game::GameSettings::GameSettingsCanvasView>(
      placement, Game::GameSettings::GameSettingsParts{SettingsBody(popup.Body, std::move(pages)),
                                                       popup.AddCloseButton("BackButton"), popup.EmptySpace});
}

}
