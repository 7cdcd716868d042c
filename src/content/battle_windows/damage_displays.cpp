/*
 * Builds what tells the player about damage and health: the layer of health bars, a single enemy's
 * bar, the floating numbers and the red tint of low health. The three layers are battle windows
 * with their own places in the drawing order, while the enemy's bar is a plain template without a
 * placement. Moving and filling are left to the views; only the styles of the numbers are decided
 * here.
 */
#include "content/battle_windows/damage_displays.h"

#include "battle/damage_text/damage_text_enums.h"
#include "content/battle_windows/battle_window.h"
#include "content/kit/kit.h"

namespace Content {

using Game::DamageText::FloatingTextStyle;
using Game::UI::EUIGameWindow;

namespace {

/// On a short screen a boss's bar lies just under the chapter bar, so its numbers sink from the bar's underside.
constexpr Game::DamageText::FloatingTextCeiling UnderChapterBar{.Headroom = 130, .Drop = 44};

/// A text that pops to `punch` times its size, rises and fades.
FloatingTextStyle RisingText(float size, Color color, float seconds, float punch) {
  // Size and colour are captured by value because the style keeps this function and calls it after
  // RisingText has returned.
  const auto label = [size, color](SceneObject& root) -> Text& {
    const auto text = Kit::Attach<Text>(Kit::Root(root, "Text"), "", TextFormat{.Size = size});
    text->SetOutlineColor(Kit::Ink);
    return text.Size(480, size * 1.5f).Tint(color);
  };
  // Half the text's size plus 8 lifts its centre so that its lower edge starts clear: 35 for a
  // size of 54, 50 for 84.
  const float clearOfBar = size / 2 + 8;
  // The first number of each pair is a share of the lifetime. A normal hit of 0.85 seconds reaches
  // its punch at 0.085, settles at about 0.22 and begins to fade at about 0.58.
  return {.Label = label,
          .Seconds = seconds,
          .Height = {{0, clearOfBar}, {0.35f, clearOfBar + 44}, {1, clearOfBar + 96}},
          .Drift = 36,
          .Scale = {{0, 0.5f}, {0.1f, punch}, {0.26f, 1}, {1, 0.85f}},
          .Alpha = {{0.68f, 1}, {1, 0}}};
}

// Styles are keyed by the name of the damage type, so a new type needs an entry here to have a
// style.
OrderedMap<std::string, FloatingTextStyle> DamageTextStyles() {
  using enum Game::DamageText::EDamageType;
  return {{EnumName(Default), RisingText(54, Kit::TextWhite, 0.85f, 1.2f)},
          {EnumName(Critical), RisingText(84, Kit::TextGold, 1.05f, 1.45f)},
          {EnumName(Miss), RisingText(46, Rgb(0xbfe6ff), 0.85f, 1.1f)},
          {EnumName(Heal), RisingText(58, Kit::TextGreen, 1.05f, 1.2f)}};
}

}

Game::Systems::HealthBar::HealthBarCanvasView& HealthBarLayer(SceneObject& root) {
  using namespace Game::Systems::HealthBar;
  const auto placement = BattleWindow(root, EUIGameWindow::HealthBar);
  return root.Add<HealthBarCanvasView>(placement, HealthBarCanvasParts{Kit::Area(root, "Bars")});
}

Game::Systems::HealthBar::HealthBarView& EnemyHealthBar(SceneObject& root) {
  using namespace Game::Systems::HealthBar;
  Kit::Root(root, "EnemyBar").Size(192, 56);
  // The bar starts at 56 while the level disc is 68 wide, so they overlap by 12 and no gap shows
  // between them.
  Image& health = Kit::Bar(root, "HpBar", Kit::Red).Fill({56, 13, 0, 13});
  const auto level = Kit::Picture(root, "Level", Kit::DiscSprite(Kit::Navy)).Size(68, 56).Left();
  Text& label = Kit::Label(level, "LevelLabel", "", Kit::SmallSize).Fill({4, 0});
  return root.Add<HealthBarView>(HealthBarParts{label, health});
}

Game::DamageText::DamageTextView& DamageTextLayer(SceneObject& root) {
  using namespace Game::DamageText;
  const auto placement = BattleWindow(root, EUIGameWindow::DamageText);
  const auto texts = Kit::Attach<FloatingTexts>(Kit::Area(root, "Texts"), DamageTextStyles(), UnderChapterBar);
  return root.Add<DamageTextView>(placement, DamageTextParts{texts, texts.Transform()});
}

Game::DamageScreen::DamageScreenView& LowHealthTint(SceneObject& root) {
  using namespace Game::DamageScreen;
  const auto placement = BattleWindow(root, EUIGameWindow::DamageScreen);
  Image& tint = Kit::Picture(root, "Background", Kit::VignetteSprite(Rgb(0xd8121f, 0.85f)));
  // Starts switched off, so the screen stays untinted until the image is enabled.
  tint.SetEnabled(false);
  return root.Add<DamageScreenView>(placement, DamageScreenParts{tint});
}

}
