#pragma once

#include "battle/state_machine/state_machine.h"
#include "frame/sound/sound.h"
#include "skills/bases/bases.h"
#include "skills/combat/skill_combat.h"
#include "skills/combat/skill_recovery.h"
#include "skills/combat/skill_visuals.h"
#include "skills/effect_behaviours/effect_behaviours.h"
#include "skills/records/active_skills.h"

namespace Game::Skills::Executors {

/// Everything a hero skill can work with, so that each of them is constructed from one argument.
struct SkillServices {
  /// Created before `BuffHit`, so that the hit which uses up a buff still splashes with it.
  Bases::IAoeBuffController& AoeBuff;
  Bases::IBuffDurationController& BuffDuration;
  Bases::IBuffHitController& BuffHit;
  Bases::IBurstDamageController& Burst;
  Bases::IPeriodicDamageController& Periodic;
  Bases::ISkillTakeDamageDurationController& WhileHit;
  Bases::IBaseSkillCooldownController& Cooldown;
  const EffectBehaviours::BehaviourFactories& Behaviours;
  const ActiveSkillServices& Records;
  SkillCombat& Combat;
  SkillRecovery& Recovery;
  SkillVisuals& Visuals;
  Characters::ICharacterStorage& Fighters;
  Systems::AI::StateMachine::IStateMachineStorage& Machines;
  Attack::IDelayActionController& Delays;
  Attack::ITakeDamageController& Damage;
  Param::IModifiersStorage& Modifiers;
  Common::RoutineManager::RoutineManagerController& Routines;
  Common::Sound::ISoundController& Sounds;
};

}
