#include "content/battle_windows/wave_displays.h"

#include <string>
#include <utility>

#include "battle/ui/ui_enums.h"
#include "battle_flow/level/level.h"
#include "content/battle_windows/battle_window.h"
#include "content/kit/kit.h"
#include "platform/ui/sprite_art.h"

namespace Content {

using Game::UI::EUIGameWindow;

namespace {

constexpr float WaveNodeSide = 76;

/// A band across the screen with an emblem to either side of the caption. The part is the caption, shown as it is
/// written: a chapter or a hero's name keeps its own letters, and only the boss banner is written in capitals.
Kit::Widget<Text> WaveBand(SceneObject& window, std::string name, Gradient fill, const Sprite& emblem) {
  const auto band = Kit::Picture(window, std::move(name), Kit::PanelSprite(fill)).TopStrip(300, 164, -80).Hidden();
  Kit::PopIn(band, 0.6f);
  const auto row = Kit::Row(band, "Line", Kit::Margin).Fill({120, 0});
  Kit::Picture(row, "Emblem", emblem).Size(104);
  Text& caption = Kit::Label(row, "Caption", "", Kit::TitleSize);
  Kit::Picture(row, "Emblem", emblem).Size(104);
  return {band, caption};
}

/// The disc of one wave, which lights up once the bar has come to it.
Kit::Widget<Image> WaveNode(SceneObject& track, const Image& bar, int wave, std::string name, IconShape shape,
                            Gradient lit, float side = WaveNodeSide) {
  const float place = static_cast<float>(wave) / (Game::Level::WavesPerChapter - 1);
  const auto node =
      Kit::Picture(track, std::move(name), Kit::DiscSprite(Kit::Navy)).Between({place, 0.5f}, {place, 0.5f}, -side / 2);
  Kit::Picture(node, "Ahead", Kit::Icon(shape)).Fill(side / 6);
  Image& reached = Kit::Picture(node, "Reached", Kit::Icon(shape, lit)).Fill(side / 6);
  Kit::Animate(node, [&reached, &bar, place](float) { reached.SetEnabled(bar.FillAmount() >= place); });
  return node;
}

}

Game::WaveNotifier::LevelNotifyCanvasView& WaveBannerWindow(SceneObject& root) {
  const auto placement = BattleWindow(root, EUIGameWindow::WaveNotify);
  const auto wave = WaveBand(root, "Default", Kit::Navy, Kit::Icon("crossed-swords"_shape, Kit::GoldIcon));
  const auto boss = WaveBand(root, "Boss", Kit::Red, Kit::Icon("crowned-skull"_shape));
  return root.Add<Game::WaveNotifier::LevelNotifyCanvasView>(
      placement, Game::WaveNotifier::LevelNotifyParts{wave, boss, wave, boss});
}

Game::Level::LevelInfoCanvasView& ChapterBarWindow(SceneObject& root) {
  constexpr int LastWave = Game::Level::WavesPerChapter - 1;
  const auto placement = BattleWindow(root, EUIGameWindow::WaveInfo);
  const auto bar = Kit::Bar(root, "Bar", Kit::Gold).Size(624, 36).Top(0, 70);
  for (int wave = 0; wave < LastWave; ++wave) {
    WaveNode(bar, bar, wave, std::to_string(wave), "crossed-swords"_shape, Kit::GoldIcon);
  }
  const auto boss = WaveNode(bar, bar, LastWave, "Boss", "crowned-skull"_shape, Kit::RedIcon, 96).Hidden();
  const auto finish = WaveNode(bar, bar, LastWave, "Default", "flying-flag"_shape, Kit::GoldIcon).Hidden();
  return root.Add<Game::Level::LevelInfoCanvasView>(placement, Game::Level::LevelInfoParts{bar, boss, finish});
}

}
