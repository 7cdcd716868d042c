/*
 * Names the kinds of progress that tasks count, used as the keys of `TaskTable`.
 */
#pragma once

#include "platform/core/enum_names.h"

namespace Common::Task::inline Enums {

NAMED_ENUM(ETaskType, KillEnemy, CompleteStage, KillBoss, UseSkill, CollectSoft, CollectExp, DoAttack, DoDamage,
           SpendResource, CompleteAdventureStage, CompleteHeroVsHeroStage, CraftItem, DestroyItem);

}
