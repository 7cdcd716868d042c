/*
 * Declares a controller driven from outside through `Initialize` and then `Update`, which is given
 * the time passed. It keeps the stage, model settings, roster, window and clock as references, so
 * those must outlive it, and owns only the turner, a handle and a subscription. The window manager
 * and the input are constructor parameters without a member of their own here.
 */
#pragma once

#include "battle/ui/ui.h"
#include "battle_flow/hero_info/hero_info.h"
#include "battle_flow/hero_info/hero_info_character_view.h"
#include "battle_flow/hero_info/hero_info_views.h"
#include "frame/mediators/mediators.h"
#include "platform/core/frame_time.h"
#include "platform/core/handle.h"
#include "platform/scene/input.h"
#include "progression/character/character.h"
#include "progression/character/character_view.h"
#include "progression/character/model_turner.h"

namespace Game::HeroInfo::inline Controllers {

/// Puts the hero's model on its stage and lets the player turn it while the hero window is open.
class GameHeroInfoRotateController final : public IGameHeroInfoRotateController,
                                           public Common::Mediators::IInitialize,
                                           public Common::Mediators::IUpdatable {
 public:
  GameHeroInfoRotateController(HeroInfoCharacterView& stage, const Common::Character::CharactersViewsSettings& models,
                               const Common::Character::ICharacterDataStorage& roster, UI::IUIGameManager& windows,
                               HeroInfoCanvasView& view, const Input& input, const Time& time);

  void Initialize() override;
  void Update(float deltaTime) override;

 private:
  HeroInfoCharacterView& _stage;
  const Common::Character::CharactersViewsSettings& _models;
  const Common::Character::ICharacterDataStorage& _roster;
  HeroInfoCanvasView& _view;
  const Time& _time;
  Common::Character::ModelTurner _turner;
  // Unlike the references above, a handle can be empty and be set later.
  Handle<SceneObject> _rotateHero;
  // Declared last and so destroyed first, while the members above still exist.
  Subscription _windowOpened;
};

}
