#pragma once

#include "platform/core/event.h"
#include "platform/core/interface.h"
#include "progression/skill/skill_enums.h"

namespace Meta::SkillInfo::inline Interfaces {

/// The hub's skill card.
struct ISkillInfoController : Interface {
  /// Raised before the card is shown.
  Event<Common::Skill::ESkillType> OnSkillInfoShow;
};

}
