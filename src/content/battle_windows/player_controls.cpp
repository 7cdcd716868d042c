/*
 * Builds what the player has at hand in a fight: the attack area, the health and resource bars on
 * their panel, and the speed toggle, along with a table of resource colours. The panel and the
 * toggle are placed by the shared height of the fight panel, while the bars stand at fixed heights
 * above the bottom edge, so a change of that height does not move the bars.
 */
#include "content/battle_windows/player_controls.h"

#include "content/battle_windows/battle_window.h"
#include "content/kit/kit.h"

namespace Content {

using Game::UI::EUIGameWindow;

Game::Player::PlayerAttackCanvasView& AttackButtonWindow(SceneObject& root) {
  const auto placement = BattleWindow(root, EUIGameWindow::Attack);
  // The button is a bare tap area, to which no picture or label is added here.
  return root.Add<Game::Player::PlayerAttackCanvasView>(placement,
                                                        Game::Player::PlayerAttackParts{Kit::TapArea(root, "Button")});
}

Game::Player::PlayerHealthBarCanvasView& PlayerBarsWindow(SceneObject& root) {
  constexpr float Overhang = 48;
  constexpr float Sides = 52;
  // Pale, so that it takes the colour of the hero's resource.
  constexpr Gradient Untinted{Rgb(0xffffff), Rgb(0xbcc2d2)};

  const auto placement = BattleWindow(root, EUIGameWindow::PlayerBars);
  // Starts 48 below the edge and is 48 taller, so its top stays at the panel's height while the
  // lower border is out of sight. The negative margin does the same for the sides.
  Kit::Panel(root, "Panel").BottomStrip(-Overhang, FightPanelHeight + Overhang, -6);
  // The resource bar spans 232 to 278, so the health bar at 286 leaves 8 between them.
  const auto health = Kit::Bar(root, "HealthBar", Kit::Green).BottomStrip(286, 50, Sides);
  const auto resource = Kit::Bar(root, "ManaBar", Untinted).BottomStrip(232, 46, Sides);
  Text& healthText = Kit::Label(health, "HealthBarValueText", "", 34);
  Text& resourceText = Kit::Label(resource, "ManaBarValueText", "", Kit::SmallSize);
  return root.Add<Game::Player::PlayerHealthBarCanvasView>(
      placement, Game::Player::PlayerHealthBarParts{health, resource, healthText, resourceText});
}

// These colours go with the pale fill of the resource bar, which has no strong hue of its own to
// mix with them. A resource type without an entry has no colour in this table.
Game::Player::CharacterClassResources ResourceColors() {
  using enum Common::Character::EResourceType;
  return {{{Manna, Rgb(0x4fb2ff)}, {Furry, Rgb(0xff6a3d)}, {Energy, Rgb(0xffd23e)}}};
}

Game::ToggleButtons::ToggleButtonsCanvasView& SpeedToggleWindow(SceneObject& root) {
  const auto placement = BattleWindow(root, EUIGameWindow::Toggle);
  // Its lower edge stands 24 above the top of the fight panel.
  const auto toggle =
      Kit::Attach<Toggle>(Kit::Area(root, "SpeedUp")).Size(136, 104).BottomRight(Kit::Margin, FightPanelHeight + 24);
  toggle->Sinks = true;
  SceneObject& off = Kit::Picture(toggle, "Off", Kit::ButtonSprite(Kit::Navy));
  SceneObject& on = Kit::Picture(toggle, "On", Kit::ButtonSprite(Kit::Blue));
  // The mark for on is passed first, although the one for off is created first.
  toggle->SetMarks(&on, &off);
  Text& label = Kit::Label(Kit::ButtonFace(toggle), "MultiplyText", "", Kit::ButtonSize);
  return root.Add<Game::ToggleButtons::ToggleButtonsCanvasView>(placement,
                                                                Game::ToggleButtons::ToggleButtonsParts{toggle, label});
}

}
