#pragma once

#include <optional>

#include "battle/time_scale/time_scale.h"
#include "battle/world_state/world_state.h"
#include "frame/localization/localization.h"
#include "frame/sound/sound.h"
#include "progression/info/info.h"
#include "progression/inventory/inventory.h"
#include "skills/info/skill_info_canvas_view.h"
#include "skills/skills.h"
#include "skills/status_effects/status_effects.h"

namespace Game::Skills::inline Controllers {

/// Opens the skill card for a status icon, which stops time, for a reward cell and for the hero window. It always shows
/// the player's own progress, whoever cast the skill. Closing it brings the pause button back while the battle runs.
class SkillInfoHandler final : public ISkillInfoHandler {
 public:
  SkillInfoHandler(SkillInfoCanvasView& view, UI::IUIGameManager& windows, TimeScale::ITimeScaleController& timeScale,
                   Common::Inventory::IHeroInfoController& heroInfo, Common::Localization::ILocalizationSkills& texts,
                   Common::Sound::ISoundController& sound, Common::Info::ISkillInfoHandler& requests,
                   StatusEffects::IStatusEffectsFactory& icons, WorldState::IWorldStateProxyController& world);

  void SetupSkillInfo(ESkillType skillType, ESkillInfoType skillInfoType) override;

 private:
  void Watch(StatusEffects::IStatusEffectController& icon);
  void Close();

  SkillInfoCanvasView& _view;
  UI::IUIGameManager& _windows;
  TimeScale::ITimeScaleController& _timeScale;
  Common::Inventory::IHeroInfoController& _heroInfo;
  Common::Localization::ILocalizationSkills& _texts;
  Common::Sound::ISoundController& _sound;
  std::optional<ESkillInfoType> _openedAs;
  bool _hasBattleEnded = false;
  Subscriptions _subscriptions;
};

}
