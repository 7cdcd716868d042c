#pragma once

#include "platform/core/event.h"
#include "platform/core/interface.h"
#include "progression/skill/skill_info_view.h"

namespace Meta::SkillInfo::inline Interfaces {

/// What the skill card's controller needs of its window.
struct ISkillInfoCanvasView : Interface {
  /// A tap on the card or beside it.
  Event<> OnCloseClick;
  Event<> OnSetupClick;

  /// Takes the skill's name, icon, description and progress.
  virtual Common::Skill::SkillInfoView& Panel() const = 0;
  virtual void SetupSelectButton(bool isShown) = 0;
  virtual void AnimatePanel() = 0;
};

/// The hub's skill card.
struct ISkillInfoController : Interface {
  /// Raised before the card is shown.
  Event<Common::Skill::ESkillType> OnSkillInfoShow;
};

}
