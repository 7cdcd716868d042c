/*
 * Declares the controller of the hero window. The constructor connects the close button, the
 * language change and the window's opening, while `Initialize` fills the panel and connects the
 * cells and slots. Later changes arrive through those subscriptions.
 */
#pragma once

#include "battle/time_scale/time_scale.h"
#include "battle/ui/ui.h"
#include "battle_flow/hero_info/hero_info.h"
#include "battle_flow/hero_info/hero_info_character_view.h"
#include "battle_flow/hero_info/hero_info_views.h"
#include "frame/localization/localization.h"
#include "frame/mediators/mediators.h"
#include "frame/sound/sound.h"
#include "progression/character/character.h"
#include "progression/info/info.h"
#include "progression/inventory/inventory.h"
#include "skills/skills.h"

namespace Game::HeroInfo::inline Controllers {

/// Fills the hero window, opens the cards of its skills and items, and resumes the battle when it closes.
class GameHeroInfoController final : public IGameHeroInfoController, public Common::Mediators::IInitialize {
 public:
  GameHeroInfoController(const Common::Character::ICharacterDataStorage& roster, HeroInfoCanvasView& view,
                         HeroInfoCharacterView& stage, UI::IUIGameManager& windows,
                         Skills::ISkillInfoHandler& skillCard, Common::Info::IItemInfoHandler& itemCard,
                         TimeScale::ITimeScaleController& timeScale, Common::Inventory::IHeroInfoController& panels,
                         const Common::Localization::ILocalizationCharacters& names,
                         Common::Localization::ILocalization& localization, Common::Sound::ISoundController& sound);

  // Meant to run once: a second call would subscribe to the cells and slots again, and one click
  // would then be handled twice.
  void Initialize() override;

 private:
  // Adds no subscriptions, so it can be repeated on each language change.
  void FillPanel();
  void Opened();
  void Close();

  const Common::Character::ICharacterDataStorage& _roster;
  HeroInfoCanvasView& _view;
  // Its object is switched on and off together with the window.
  HeroInfoCharacterView& _stage;
  UI::IUIGameManager& _windows;
  Skills::ISkillInfoHandler& _skillCard;
  Common::Info::IItemInfoHandler& _itemCard;
  TimeScale::ITimeScaleController& _timeScale;
  Common::Inventory::IHeroInfoController& _panels;
  const Common::Localization::ILocalizationCharacters& _names;
  Common::Sound::ISoundController& _sound;
  // Holds the constructor's listeners and those added for each cell and filled slot.
  Subscriptions _subscriptions;
};

}
