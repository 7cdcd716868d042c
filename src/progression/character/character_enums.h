/*
 * Lists the characters and parameters that key the feature's tables, and the kinds of resource.
 */
#pragma once

#include "platform/core/enum_names.h"

namespace Common::Character::inline Enums {

/// The configuration, not the number, says who is a hero and who an enemy.
NAMED_ENUM(ECharacterType, Archer, Paladin, Mage, Warrior, Warlock, Roge, SwordShield05, TwoHandsSword01,
           TwoHandsSword02, Beholder, BlackKnight, ChestMonster, CrabMonster, FlyingDemon, LizardWarrior, RatAssassin,
           Specter, Werewolf, WormMonster, Bat, Dragon, EvilMage, Golem, MonsterPlant, Orc, Skeleton, Slime, Spider,
           TurtleShell, None);

NAMED_ENUM(EResourceType, Manna, Furry, Energy);

// Hp and Resource hold current amounts: when a hero's table is built, Hp is set to MaxHp and
// Resource to 0, whatever the configuration gives.
NAMED_ENUM(ECharacterParams, Hp, MaxHp, Resource, MaxResource, HpRegen, ResourceRegen, SpendResource, Damage,
           CritChance, CritMultiply, Armor, DodgeChance, DelayBeforeAttack, AutoAttackCooldown, TapAttackCooldown,
           DelayBeforeSkill);

}
