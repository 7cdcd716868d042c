/*
 * Shows a skill's card on request and closes it on a tap. A plain request brings no action; a
 * setup request brings one that puts the skill into a hero's slot. Show stores the action, fills
 * the card and opens the window, and the select button later runs it.
 */
#include "hub/equipment/skill_info/skill_info_controller.h"

#include <utility>

namespace Meta::SkillInfo::inline Controllers {

using Common::Character::ECharacterType;
using Common::Skill::ESkillType;
using Common::Sound::ESound;

SkillInfoController::SkillInfoController(ISkillInfoCanvasView& view, Common::Info::ISkillInfoHandler& requests,
                                         UI::IUIMetaManager& windows, Common::Inventory::IHeroInfoController& heroInfo,
                                         const Common::Skill::ISkillModelController& models,
                                         const Common::Skill::ISkillsProgressStorage& progress,
                                         Common::Character::ICharacterSkillDataStorage& loadouts,
                                         const Common::Localization::ILocalizationSkills& texts,
                                         Common::Sound::ISoundController& sound)
    : _view(view),
      _windows(windows),
      _heroInfo(heroInfo),
      _models(models),
      _progress(progress),
      _texts(texts),
      _sound(sound) {
  _subscriptions += requests.OnShowSkillInfo.Subscribe([this](ESkillType skill) { Show(skill, nullptr); });
  _subscriptions +=
      requests.OnShowSkillSetup.Subscribe([this, &loadouts](ESkillType skill, int slot, ECharacterType hero) {
        // Runs at a later tap, so the skill, slot and hero are copied; the loadouts stay a
        // reference.
        Show(skill, [=, &loadouts] { loadouts.SelectSkill(hero, skill, slot); });
      });
  _subscriptions += view.OnSetupClick.Subscribe([this] {
    CallOnce(_select);
    Close();
  });
  _subscriptions += view.OnCloseClick.Subscribe([this] { Close(); });
}

void SkillInfoController::Show(ESkillType skill, Action select) {
  // Comes first, so an unknown skill changes nothing: the stored action, the card and the window
  // stay as they were.
  if (!_models.GetSkillModel(skill)) return;
  // An empty action is stored too, which drops one left by a setup card that was closed without a
  // choice.
  _select = std::move(select);
  // Needs both an action and a level: a skill at level 0 gets no button even from a setup request.
  _view.SetupSelectButton(_select && _progress.SkillLvl(skill) > 0);
  OnSkillInfoShow.Raise(skill);

  Common::Skill::SkillInfoView& panel = _view.Panel();
  _heroInfo.SetupSkill(panel, skill);
  panel.SetupSkillDescription(_texts.GetSkillDesc(skill));
  _windows.ShowPanel(UI::EUIMetaWindow::SkillInfo);
  _view.AnimatePanel();
  _sound.PlayClip(ESound::UI_Change);
}

void SkillInfoController::Close() {
  _windows.HidePanel(UI::EUIMetaWindow::SkillInfo);
  _sound.PlayClip(ESound::UI_Change);
}

}
