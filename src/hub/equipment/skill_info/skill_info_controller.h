/*
 * Joins the requests for a skill's card to the window that shows it, and keeps the player's
 * pending choice in between. There is no public call besides the constructor: the work starts from
 * the events it subscribes to. The references it takes must outlive it.
 */
#pragma once

#include "frame/localization/localization.h"
#include "frame/sound/sound.h"
#include "hub/equipment/skill_info/skill_info.h"
#include "hub/ui/ui.h"
#include "progression/character/character.h"
#include "progression/info/info.h"
#include "progression/inventory/inventory.h"
#include "progression/skill/skill.h"

namespace Meta::SkillInfo::inline Controllers {

/// Shows a skill's card, and for an unlocked alternative the button that puts it into its slot.
class SkillInfoController final : public ISkillInfoController {
 public:
  SkillInfoController(ISkillInfoCanvasView& view, Common::Info::ISkillInfoHandler& requests,
                      UI::IUIMetaManager& windows, Common::Inventory::IHeroInfoController& heroInfo,
                      const Common::Skill::ISkillModelController& models,
                      const Common::Skill::ISkillsProgressStorage& progress,
                      Common::Character::ICharacterSkillDataStorage& loadouts,
                      const Common::Localization::ILocalizationSkills& texts, Common::Sound::ISoundController& sound);

 private:
  /// Without `select` the card only tells.
  void Show(Common::Skill::ESkillType skill, Action select);
  // Does not touch `_select`; the next Show replaces it.
  void Close();

  ISkillInfoCanvasView& _view;
  UI::IUIMetaManager& _windows;
  Common::Inventory::IHeroInfoController& _heroInfo;
  const Common::Skill::ISkillModelController& _models;
  const Common::Skill::ISkillsProgressStorage& _progress;
  const Common::Localization::ILocalizationSkills& _texts;
  Common::Sound::ISoundController& _sound;
  // Empty for a card that only tells. It holds the sole link to the loadouts, which have no member
  // of their own here.
  Action _select;
  Subscriptions _subscriptions;
};

}
