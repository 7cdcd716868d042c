/*
 * Builds the two windows that offer large buttons in the place of the hero's skills: the choice of
 * a portal and the offer of healing. Each first turns its root into a battle window, then lays out
 * its buttons, and last adds the view, which receives the placement and the finished controls.
 * StageChoice gives the buttons of both windows the same face.
 */
#include "content/battle_windows/adventure_buttons.h"

#include <string>
#include <utility>

#include "battle/ui/ui_enums.h"
#include "content/battle_windows/battle_window.h"
#include "content/kit/kit.h"
#include "platform/ui/sprite_art.h"

namespace Content {

using Game::Portal::EPortalType;
using Game::UI::EUIGameWindow;

namespace {

/// The strip that holds the hero's skills during a fight.
SceneObject& StageChoices(SceneObject& window) { return Kit::Row(window, "Buttons", 24).BottomStrip(28, 178); }

/// A button that shows an icon and the translation of a key side by side.
Kit::Widget<Button> StageChoice(SceneObject& parent, std::string name, Gradient fill, IconShape shape,
                                std::string key) {
  const auto button = Kit::BlankButton(parent, std::move(name), fill).Size(476, 168);
  const auto face = Kit::ButtonFace(button);
  Kit::Picture(face, "Icon", Kit::Icon(shape)).Size(108).Left();
  // The left inset of 120 clears the icon, which is 108 wide, and leaves a gap of 12. Longer
  // translations wrap within the rest.
  Kit::Caption(face, "Label", std::move(key), 44).Fill({120, 0, 20, 0}).Wrapped();
  return button;
}

Game::Portal::PortalButtonView* PortalChoice(SceneObject& row, EPortalType type, Gradient fill, IconShape shape,
                                             std::string key) {
  const auto button = StageChoice(row, EnumName(type), fill, shape, std::move(key));
  const auto side = Kit::NumberDisc(button, "ButtonText", 60, Kit::Navy).TopRight(-10, -14);
  // The blue portal moves, and has its letter changed; the exit always stands on the left.
  side->SetText("L");
  // The view sits on the button's own object and is told its type, so the window's view can hold
  // both portals in one list.
  return &button.Object().Add<Game::Portal::PortalButtonView>(Game::Portal::PortalButtonParts{type, button, side});
}

}

Game::Portal::PortalButtonsCanvasView& PortalButtonsWindow(SceneObject& root) {
  const auto placement = BattleWindow(root, EUIGameWindow::PortalButtons);
  SceneObject& row = StageChoices(root);
  // Braces evaluate their elements from left to right, so the exit is made first and leads the
  // row. Ordinary function arguments would not promise that order.
  return root.Add<Game::Portal::PortalButtonsCanvasView>(
      placement, Game::Portal::PortalButtonsParts{
                     {PortalChoice(row, EPortalType::Purple, Kit::Purple, "exit-door"_shape, "UI/PORTAL_EXIT"),
                      PortalChoice(row, EPortalType::Blue, Kit::Blue, "vortex"_shape, "UI/PORTAL_NEXT")}});
}

// This window takes the place of the reward buttons, with healing as its single choice.
Game::StageReward::StageRewardButtonsCanvasView& HealButtonWindow(SceneObject& root) {
  const auto placement = BattleWindow(root, EUIGameWindow::RewardButtons);
  const auto heal = StageChoice(StageChoices(root), "HealButton", Kit::Green, "heart-plus"_shape, "UI/HEAL");
  Kit::PopIn(heal);
  return root.Add<Game::StageReward::StageRewardButtonsCanvasView>(placement,
                                                                   Game::StageReward::StageRewardButtonsParts{heal});
}

}
