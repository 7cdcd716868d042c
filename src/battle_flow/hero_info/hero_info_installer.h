/*
 * Holds the templates of the hero window's stage and windows and hands them to a container on
 * `Install`, which is const and does not change them.
 */
#pragma once

#include "battle_flow/hero_info/hero_info_character_view.h"
#include "battle_flow/hero_info/hero_info_views.h"
#include "platform/core/container.h"

namespace Game::HeroInfo::inline Installers {

struct HeroInfoInstaller {
  Template<HeroInfoCharacterView> Stage;
  Template<HeroInfoBackgroundCanvasView> Background;
  Template<HeroInfoButtonCanvasView> OpenButton;
  Template<HeroInfoCanvasView> Window;
  Template<ItemInfoCanvasView> ItemCard;

  void Install(Container& container) const;
};

}
