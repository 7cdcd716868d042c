/*
 * Gives each task counter an interface type of its own. They have no members, because the counters
 * are driven by game events and offer nothing to call.
 */
#pragma once

#include "platform/core/interface.h"

namespace Game::Task::inline Interfaces {

struct ITaskKillEnemyHandler : Interface {};
struct ITaskKillBossHandler : Interface {};
struct ITaskCompleteStageHandler : Interface {};
struct ITaskCompleteHeroFightStage : Interface {};
struct ITaskAdventureWaveHandler : Interface {};
struct ITaskUseSkillHandler : Interface {};
struct ITaskSpendResourceHandler : Interface {};
struct ITaskAttackHandler : Interface {};
struct ITaskDoDamageHandler : Interface {};
struct ITaskCollectSoftHandler : Interface {};
struct ITaskCollectExpHandler : Interface {};

}
