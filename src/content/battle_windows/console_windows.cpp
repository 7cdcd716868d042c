/*
 * Builds the developer windows of a battle: the button that opens the console, the console itself
 * and the frame rate display. Each makes its root a battle window, creates the controls and hands
 * them to a view, which does the work. The console has two pages in the same space, one of
 * commands and one of hero parameters.
 */
#include "content/battle_windows/console_windows.h"

#include <vector>

#include "battle/ui/ui_enums.h"
#include "content/battle_windows/battle_window.h"
#include "content/kit/kit.h"
#include "progression/character/character_enums.h"

namespace Content {

using Common::Character::ECharacterParams;
using Game::UI::EUIGameWindow;

namespace {

// Shared by the console button and the frame rate, so that they stay level with each other.
constexpr float ConsoleButtonTop = 164;

std::vector<Text*> ConsoleParamLines(SceneObject& page) {
  const auto column = Kit::Column(page, "Lines", 0).Padded({32, 16}).Sharing();
  std::vector<Text*> lines;
  // There is one line for each parameter, in the order of the enumeration. The returned list
  // carries no other key, so that order is what ties a line to its parameter.
  for (const auto param : EnumValues<ECharacterParams>()) {
    lines.push_back(&*Kit::Label(column, EnumName(param), "", Kit::SmallSize).AlignLeft());
  }
  return lines;
}

}

Game::Debug::DebugButtonCanvasView& ConsoleButtonWindow(SceneObject& root) {
  const auto placement = BattleWindow(root, EUIGameWindow::DebugButton);
  Button& open = Kit::IconButton(root, "Button", Kit::Icon("spotted-bug"_shape, Kit::GreenIcon))
                     .TopLeft(Kit::Margin, ConsoleButtonTop);
  return root.Add<Game::Debug::DebugButtonCanvasView>(placement, Game::Debug::DebugButtonParts{open});
}

Game::Debug::DebugCanvasView& ConsoleWindow(SceneObject& root) {
  const auto placement = BattleWindow(root, EUIGameWindow::Debug);
  const auto popup = Kit::Popup(root, {960, 1000}, "UI/CONSOLE");
  const auto tabs = Kit::Row(popup.Body, "Pages").Sharing().TopStrip(0, 104);
  Button& toCommands = Kit::TextButton(tabs, "SwitchDebugButton", Kit::Slate, "UI/CONSOLE_COMMANDS", Kit::BodySize);
  Button& toParams = Kit::TextButton(tabs, "SwitchCharacterButton", Kit::Slate, "UI/HERO_PARAMETERS", Kit::BodySize);

  const auto commands = Kit::Well(popup.Body, "DebugPanel").Fill({0, 124, 0, 0});
  const auto column = Kit::Column(commands, "Commands", Kit::Margin).Padded(40).Sharing();
  Button& win = Kit::TextButton(column, "WinButton", Kit::Green, "UI/CONSOLE_WIN");
  Button& lose = Kit::TextButton(column, "LoseButton", Kit::Red, "UI/CONSOLE_LOSE");
  Button& language = Kit::TextButton(column, "ChangeLanguage", Kit::Blue, "UI/CONSOLE_LANGUAGE");
  // The label stops 320 short of the right edge. The field takes 260 and its margin 24, which
  // leaves 36 between them.
  const auto speed = Kit::Card(column, "Speed");
  Kit::Caption(speed, "Label", "UI/CONSOLE_SPEED", 44).Fill({32, 0, 320, 0}).AlignLeft();
  InputField& speedField = Kit::TextField(speed, "InputField").Size(260, Kit::TapSize).Right(24);

  // Both pages start 124 down, 20 below the tabs, and overlap completely. This one starts hidden,
  // so the console opens on the commands.
  const auto params = Kit::Well(popup.Body, "ParamsPanel").Fill({0, 124, 0, 0}).Hidden();
  // The parts are matched by position, and six of them are buttons; swapping two would still
  // compile but wire them to the wrong action.
  return root.Add<Game::Debug::DebugCanvasView>(
      placement,
      Game::Debug::DebugConsoleParts{commands, params, win, lose, toCommands, toParams, popup.AddCloseButton(),
                                     language, speedField, ConsoleParamLines(params)});
}

Game::Debug::DebugFPSCanvasView& FrameRateWindow(SceneObject& root) {
  const auto placement = BattleWindow(root, EUIGameWindow::FPS);
  Text& rate = Kit::Label(root, "Rate").Size(260, 112).TopLeft(164, ConsoleButtonTop).AlignLeft();
  return root.Add<Game::Debug::DebugFPSCanvasView>(placement, Game::Debug::DebugFPSParts{rate});
}

}
