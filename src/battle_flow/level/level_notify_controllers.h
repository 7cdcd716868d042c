/*
 * Declares a shared banner controller and its variants for chapters, duels and adventures. The
 * base owns the timing: it listens to the world state and the language, and decides when a banner
 * appears or goes. The derived classes only answer CurrentBanner, which says which of the two
 * banners to use and with what text.
 */
#pragma once

#include <string>

#include "battle/characters/characters.h"
#include "battle/world_state/world_state.h"
#include "battle_flow/level/level.h"
#include "battle_flow/level/level_notify_canvas_view.h"
#include "frame/currency/currency.h"
#include "frame/localization/localization.h"

namespace Game::Level::inline Controllers {

/// Shows a banner from the announcement of a wave until the wave is under way.
class WaveBannerController : public ILevelNotifyController {
 protected:
  // IsBoss selects both the text field and the scene object, so the caption is written on the
  // banner that is then shown.
  struct Banner {
    bool IsBoss;
    std::string Caption;
  };

  WaveBannerController(WaveNotifier::LevelNotifyCanvasView& view, WorldState::IWorldStateProxyController& world,
                       Common::Localization::ILocalization& localization);

  // Called at each Show, also after a language change, so it must build the caption from current
  // values rather than keep an old one.
  virtual Banner CurrentBanner() const = 0;
  // Shared by the chapter and adventure variants, which warn of a boss with the same localized
  // word in capitals.
  Banner BossBanner() const;

  // Protected because derived classes build their captions with it.
  Common::Localization::ILocalization& _localization;

 private:
  void Follow(WorldState::EWorldState phase);
  void Show();

  WaveNotifier::LevelNotifyCanvasView& _view;
  // The banner now on screen, or null when none is; it points at one of the view's two objects and
  // owns nothing.
  SceneObject* _shown = nullptr;
  // Declared last, so it is destroyed before the pointer and the references its callbacks use.
  Subscriptions _subscriptions;
};

/// Names the chapter and the wave, or warns of the boss.
class LevelNotifyController final : public WaveBannerController {
 public:
  LevelNotifyController(WaveNotifier::LevelNotifyCanvasView& view, WorldState::IWorldStateProxyController& world,
                        Common::Localization::ILocalization& localization, const ILevelController& level,
                        const Common::Currency::ICurrencyStorage& currencies, const LevelBossesSettings& bosses)
      : WaveBannerController(view, world, localization), _level(level), _currencies(currencies), _bosses(bosses) {}

 private:
  // A boss chapter gets the warning only at its last wave; its earlier waves are named like those
  // of other chapters.
  Banner CurrentBanner() const override;

  const ILevelController& _level;
  const Common::Currency::ICurrencyStorage& _currencies;
  const LevelBossesSettings& _bosses;
};

/// Names the enemy hero.
class HeroLevelNotifyController final : public WaveBannerController {
 public:
  HeroLevelNotifyController(WaveNotifier::LevelNotifyCanvasView& view, WorldState::IWorldStateProxyController& world,
                            Common::Localization::ILocalization& localization, const Characters::IHeroSpawn& opponent,
                            const Common::Localization::ILocalizationCharacters& names)
      : WaveBannerController(view, world, localization), _opponent(opponent), _names(names) {}

 private:
  Banner CurrentBanner() const override;

  // Asked for its character type at each Show, so the name follows the opponent known at that
  // moment.
  const Characters::IHeroSpawn& _opponent;
  const Common::Localization::ILocalizationCharacters& _names;
};

/// Names the stage, or warns of the boss.
class AdventureLevelNotifyController final : public WaveBannerController {
 public:
  AdventureLevelNotifyController(WaveNotifier::LevelNotifyCanvasView& view,
                                 WorldState::IWorldStateProxyController& world,
                                 Common::Localization::ILocalization& localization, const ILevelController& level)
      : WaveBannerController(view, world, localization), _level(level) {}

 private:
  Banner CurrentBanner() const override;

  // Supplies the stage number for both the boss check and the caption.
  const ILevelController& _level;
};

}
