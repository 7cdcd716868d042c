/*
 * Declares the source of `OnHeroInfoOpen`: the constructor ties everything to the button's click,
 * and the class has no method to call afterwards.
 */
#pragma once

#include "battle/time_scale/time_scale.h"
#include "battle/ui/ui.h"
#include "battle_flow/hero_info/hero_info.h"
#include "battle_flow/hero_info/hero_info_views.h"
#include "frame/sound/sound.h"

namespace Game::HeroInfo::inline Controllers {

/// Stops the battle and opens the hero window.
class HeroInfoButtonController final : public IHeroInfoButtonController {
 public:
  HeroInfoButtonController(HeroInfoButtonCanvasView& view, UI::IUIGameManager& windows,
                           TimeScale::ITimeScaleController& timeScale, Common::Sound::ISoundController& sound);

 private:
  // The click handler captures `this`, so the subscription is kept by the object it calls.
  Subscription _clicked;
};

}
