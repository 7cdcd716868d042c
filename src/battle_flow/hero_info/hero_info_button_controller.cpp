/*
 * Turns one click on the button into a fixed sequence: time is paused, the button gives way to the
 * background and the hero window, a sound plays, and listeners are told.
 */
#include "battle_flow/hero_info/hero_info_button_controller.h"

namespace Game::HeroInfo::inline Controllers {

using Common::Sound::ESound;
using UI::EUIGameWindow;

HeroInfoButtonController::HeroInfoButtonController(HeroInfoButtonCanvasView& view, UI::IUIGameManager& windows,
                                                   TimeScale::ITimeScaleController& timeScale,
                                                   Common::Sound::ISoundController& sound) {
  // The services are captured by reference and not kept as members, so they must outlive the
  // subscription.
  _clicked = view.Button.OnClick.Subscribe([this, &windows, &timeScale, &sound] {
    timeScale.Pause();
    windows.HideWindow(EUIGameWindow::HeroInfoButton);
    windows.ShowWindow(EUIGameWindow::HeroInfoBackground);
    windows.ShowWindow(EUIGameWindow::HeroInfo);
    sound.PlayClip(ESound::UI_Change);
    // Raised last, so that listeners find time already paused and the windows switched.
    OnHeroInfoOpen.Raise();
  });
}

}
