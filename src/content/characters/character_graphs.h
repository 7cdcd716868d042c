#pragma once

#include <memory>

#include "content/characters/clips.h"
#include "platform/scene/animator_graph.h"

namespace Content::Figures {

/// The state of the first attack of a combo; the others' names start the same.
inline constexpr std::string_view AttackState = "Attack";

/// What the battle drives. It reads the booleans "Idle", "Die" and "SkillRoll", the integer "Combo" and the triggers
/// "Attack", "SkillAttack", "TakeDamage" and "Respawn", and sends the name of an attack, a flinch or a death at its
/// end.
std::shared_ptr<const AnimatorGraph> FighterGraph(const Manner& manner, const Skeleton& bones, bool isHero);

/// A hero on show: it breathes, looks around now and then, and answers the trigger "Select".
std::shared_ptr<const AnimatorGraph> ShowGraph(const Manner& manner, const Skeleton& bones);

/// A copy whose loops are that many seconds ahead, so that two of a kind do not breathe, hop and flap as one.
std::shared_ptr<const AnimatorGraph> OutOfStep(const AnimatorGraph& graph, float seconds);

}
