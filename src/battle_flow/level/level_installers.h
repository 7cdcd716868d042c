/*
 * Holds the configured settings and view templates for three kinds of battle, each with an Install
 * that registers them in a container.
 */
#pragma once

#include "battle_flow/level/level.h"
#include "battle_flow/level/level_info_canvas_view.h"
#include "battle_flow/level/level_notify_canvas_view.h"
#include "platform/core/container.h"
#include "platform/scene/component.h"

namespace Game::Level::inline Installers {

struct DefaultLevelInstaller {
  /* The interval of boss chapters: with Level at 5, chapter 10 ends with a boss and chapter 12
     does not. */
  LevelBossesSettings Bosses;
  Template<WaveNotifier::LevelNotifyCanvasView> Banner;
  Template<LevelInfoCanvasView> ChapterBar;

  void Install(Container& container) const;
};

struct HeroLevelInstaller {
  LevelBossesSettings Bosses;
  Template<WaveNotifier::LevelNotifyCanvasView> Banner;

  void Install(Container& container) const;
};

struct AdventureLevelInstaller {
  LevelBossesSettings Bosses;
  Template<WaveNotifier::LevelNotifyCanvasView> Banner;

  void Install(Container& container) const;
};

}
