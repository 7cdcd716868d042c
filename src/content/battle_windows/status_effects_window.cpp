/*
 * Builds the row for the hero's status effects and the icon for a single one. An icon is a stack
 * of pictures made from back to front, and their order matters: the faint copy and the text have
 * to come after the mask to be seen over it.
 */
#include "content/battle_windows/status_effects_window.h"

#include "content/battle_windows/battle_window.h"
#include "content/icons/skill_icons.h"
#include "content/kit/kit.h"

namespace Content {

Game::StatusEffects::StatusEffectsCanvasView& StatusEffectsWindow(SceneObject& root) {
  using namespace Game::StatusEffects;
  const auto placement = BattleWindow(root, Game::UI::EUIGameWindow::StatusEffects);
  // The height of 112 equals the side of an icon, so the two have to change together.
  const auto icons = Kit::Row(root, "Icons", 8).Size(848, 112).BottomLeft(Kit::Margin, 388).Packed();
  return root.Add<StatusEffectsCanvasView>(placement, StatusEffectsCanvasParts{icons});
}

Game::StatusEffects::StatusEffectsView& StatusEffectIcon(SceneObject& root) {
  using namespace Game::StatusEffects;
  // The pictures are inset by this much and the frame's corner radius grows by the same amount,
  // which keeps the inner and outer curves parallel.
  constexpr float Rim = 11;
  const auto button = Kit::Root(root, "StatusEffect").Size(112).Tappable();
  Image& cell = Kit::Picture(
      root, "Cell",
      MakeSprite(BoxArt{.Fill = {}, .Radius = SkillTileRadius + Rim, .Outline = 4, .OutlineColor = Kit::EdgeColor}));
  // Gets no sprite here, and neither does the front picture; both are passed on, so that the same
  // skill can be set on each.
  Image& background = Kit::Picture(root, "Background").Fill(Rim);
  // Starts at a fill of 0 and so covers nothing until the fill is raised.
  Image& mask = Kit::Picture(root, "Mask", Kit::RoundedSprite(Kit::EdgeColor, SkillTileRadius))
                    .Fill(Rim)
                    .Filled(0, EFillMethod::Clockwise);
  // The picture again, faintly, so that the skill can still be told where the mask has covered it.
  Image& front = Kit::Picture(root, "FrontIcon").Fill(Rim).Tint(Color{}.WithAlpha(0.35f));
  Text& text = Kit::Label(root, "CooldownText", "", 34).Size(84, 44).BottomRight(14, 8).AlignRight();
  return root.Add<StatusEffectsView>(StatusEffectsParts{background, front, text, mask, *button, cell});
}

}
