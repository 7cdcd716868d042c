#pragma once

#include "skills/skills.h"

namespace Game::Skills {

/// One of a skill's numbers, or 0 where it has none.
inline float ParamOf(const ISkillModel& model, ESkillParamsType param) { return model.SkillParams().ValueOr(param); }

inline float PercentageOf(const ISkillModel& model) { return ParamOf(model, ESkillParamsType::PercentageValue); }
inline float ValueOf(const ISkillModel& model) { return ParamOf(model, ESkillParamsType::Value); }
inline float DurationOf(const ISkillModel& model) { return ParamOf(model, ESkillParamsType::Duration); }

/// `percent` of `whole`. Dividing last keeps round numbers exact.
inline float Share(float whole, float percent) { return whole * percent / 100; }

}
