#pragma once

#include "platform/core/event.h"

namespace Game::Level {

inline namespace Interfaces {

/// Counts the waves or stages of the battle and moves it from one to the next.
struct ILevelController : Interface {
  /// Raised at every cleared wave, after it was counted and before the next one is announced.
  Event<> OnStageEnd;

  /// The waves cleared so far; in Adventure the number of the current stage, from 1.
  virtual int LevelWave() const = 0;
  virtual void SetLevelWave(int wave) = 0;
  /// The waves of the whole battle; 0 in Adventure, which has no end.
  virtual int MaxWave() const = 0;
};

struct ILevelNotifyController : Interface {};
struct ILevelInfoController : Interface {};
struct IUpdateLevelHandler : Interface {};

}

inline namespace Settings {

struct LevelBossesSettings {
  /// Every chapter whose number is a multiple of this ends with a boss. At least 1.
  int Level = 1;

  bool IsBossChapter(int chapter) const { return chapter % Level == 0; }
};

}

inline constexpr int WavesPerChapter = 5;
inline constexpr int StagesPerBoss = 10;

/// Whether this stage of an adventure is fought against a boss.
constexpr bool IsBossStage(int stage) { return stage % StagesPerBoss == 0; }

/// Whether the heal is drawn for at this stage of an adventure; a boss's stage draws too.
constexpr bool DrawsForHeal(int stage) { return stage % (StagesPerBoss / 2) == 0; }

/// Whether this stage of an adventure may hold a heal in place of enemies.
constexpr bool CanBeHealStage(int stage) { return DrawsForHeal(stage) && !IsBossStage(stage); }

}
