/*
 * Puts a model of the selected hero on the stage and lets the player turn it while the stage is
 * active. The model is made once, and each opening of the window sets it back to its starting
 * pose.
 */
#include "battle_flow/hero_info/game_hero_info_rotate_controller.h"

namespace Game::HeroInfo::inline Controllers {

using UI::EUIGameWindow;

GameHeroInfoRotateController::GameHeroInfoRotateController(HeroInfoCharacterView& stage,
                                                           const Common::Character::CharactersViewsSettings& models,
                                                           const Common::Character::ICharacterDataStorage& roster,
                                                           UI::IUIGameManager& windows, HeroInfoCanvasView& view,
                                                           const Input& input, const Time& time)
    : _stage(stage), _models(models), _roster(roster), _view(view), _time(time), _turner(input) {
  _windowOpened = windows.OnWindowOpened.Subscribe([this](EUIGameWindow window) {
    if (window != EUIGameWindow::HeroInfo || !_rotateHero) return;
    _rotateHero->SetLocalRotation(NoRotation);
    // Goes with the reset above, so that turning does not carry on from an earlier angle.
    _turner.ForgetAngle();
  });
}

void GameHeroInfoRotateController::Initialize() {
  // A hero without a configured view leaves `_rotateHero` empty, which the other methods check
  // for.
  if (const auto* looks = _models.CharacterView(_roster.SelectedCharacter())) {
    _rotateHero = _stage.Object().Instantiate(looks->Default).Object();
  }
}

void GameHeroInfoRotateController::Update(float) {
  if (_rotateHero && _stage.Object().ActiveSelf()) {
    // Unscaled time keeps the turning independent of the battle's speed.
    _turner.Update(*_rotateHero, _view.RotateArea, _time.UnscaledDeltaTime());
  }
}

}
