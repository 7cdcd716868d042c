/*
 * Opens and closes the card that describes one skill, and keeps the pause button and the flow of
 * time in step with it. Requests and clicks on status icons lead to SetupSkillInfo, which fills
 * the card and remembers in _openedAs how it was opened. Close reads that value to decide what to
 * restore, then clears it.
 */
#include "skills/info/skill_info_handler.h"

#include "frame/motion/motion_punch_view.h"
#include "skills/status_effects/status_effects_view.h"

namespace Game::Skills::inline Controllers {

using Common::Sound::ESound;
using UI::EUIGameWindow;
using WorldState::EWorldState;

SkillInfoHandler::SkillInfoHandler(SkillInfoCanvasView& view, UI::IUIGameManager& windows,
                                   TimeScale::ITimeScaleController& timeScale,
                                   Common::Inventory::IHeroInfoController& heroInfo,
                                   Common::Localization::ILocalizationSkills& texts,
                                   Common::Sound::ISoundController& sound, Common::Info::ISkillInfoHandler& requests,
                                   StatusEffects::IStatusEffectsFactory& icons,
                                   WorldState::IWorldStateProxyController& world)
    : _view(view), _windows(windows), _timeScale(timeScale), _heroInfo(heroInfo), _texts(texts), _sound(sound) {
  _subscriptions +=
      requests.OnShowSkillInfo.Subscribe([this](ESkillType skill) { SetupSkillInfo(skill, ESkillInfoType::Play); });
  // Icons are created during the battle, so each one is hooked up when the factory announces it.
  _subscriptions += icons.OnEffectAdded.Subscribe([this](auto& icon) { Watch(icon); });
  _subscriptions += view.SkillInfoView.Button.OnClick.Subscribe([this] { Close(); });
  _subscriptions += view.EmptySpace.OnClick.Subscribe([this] { Close(); });
  // The end of a battle withdraws its pause button for good, and a card that is still open after it (from a reward
  // on the result, or from a hero window left open) must not bring it back.
  _subscriptions += world.OnWorldStateUpdate.Subscribe([this](EWorldState phase) {
    if (phase == EWorldState::EndGame) _hasBattleEnded = true;
  });
}

void SkillInfoHandler::SetupSkillInfo(ESkillType skillType, ESkillInfoType skillInfoType) {
  _heroInfo.SetupSkill(_view.SkillInfoView, skillType);
  _view.SkillInfoView.SetupSkillDescription(_texts.GetSkillDesc(skillType));
  // Close needs this to know whether time is its to resume. An empty value means that no card is
  // open.
  _openedAs = skillInfoType;
  if (skillInfoType == ESkillInfoType::HeroInfo) _windows.HideWindow(EUIGameWindow::PauseButton);
  _windows.ShowWindow(EUIGameWindow::SkillInfo);
  _view.SkillInfoView.PunchView.Punch();
  _sound.PlayClip(ESound::UI_Change);
}

void SkillInfoHandler::Watch(StatusEffects::IStatusEffectController& icon) {
  // The icon is captured by reference and must outlive the subscription. Its skill is read at the
  // click and not here, so an icon reused for another skill opens the right card.
  _subscriptions += icon.StatusView().Button.OnClick.Subscribe([this, &icon] {
    _timeScale.Pause();
    SetupSkillInfo(icon.SkillType(), ESkillInfoType::Play);
  });
}

void SkillInfoHandler::Close() {
  // With no card open only the sound plays, so a stray click neither resumes time nor shows the
  // pause button.
  if (_openedAs) {
    _windows.HideWindow(EUIGameWindow::SkillInfo);
    if (!_hasBattleEnded) _windows.ShowWindow(EUIGameWindow::PauseButton);
    // The hero window keeps time stopped until it is closed itself.
    if (_openedAs == ESkillInfoType::Play) _timeScale.Resume();
  }
  _sound.PlayClip(ESound::UI_Change);
  // Without the reset, a second click would resume time again.
  _openedAs.reset();
}

}
