/*
 * Names the skills, the kinds of number a skill can carry, and the rarities. The skill code uses
 * these values as keys of its tables for progress, icons, models and cell colours. Skill values
 * are written out in steps of five, so a number follows from its place: heroes lie 60 apart, slots
 * 15 and variants 5. The third hero's second slot, third variant, is 2 * 60 + 1 * 15 + 2 * 5 =
 * 145, `WarriorAoeHit`.
 */
#pragma once

#include "platform/core/enum_names.h"

namespace Common::Skill::inline Enums {

// Keys of `SkillParamTable`. A skill's model takes its set of parameters from the default table,
// so an increment for a parameter missing there has no effect.
NAMED_ENUM(ESkillParamsType, Duration, Count, ShellSpeed, Value, PercentageValue);

// Picks the cell colour through `SkillCellIconsSettings`.
NAMED_ENUM(ESkillRarity, Common, Rare, Epic);

/// Twelve skills a hero: one line for each of the four slots, with its three variants.
// clang-format off
NAMED_ENUM(ESkillType,
           ArcherArrow = 0, ArcherArrowBurn = 5, ArcherArrowRecovery = 10,
           ArcherFastShot = 15, ArcherAoeDebuff = 20, ArcherSplitShot = 25,
           ArcherHitBuff = 30, ArcherCritBuff = 35, ArcherAoeArrows = 40,
           ArcherEvade = 45, ArcherArmor = 50, ArcherDamageIncrease = 55,
           RogeBurst = 60, RogePoison = 65, RogeBurstEnergy = 70,
           RogeAttackSpeed = 75, RogeAoeHitDamage = 80, RogeCritical = 85,
           RogeDamageReduce = 90, RogeSpeedReduction = 95, RogeHpReturn = 100,
           RogeEvade = 105, RogeEnergyRecovery = 110, RogeDamageIncrease = 115,
           WarriorBurst = 120, WarriorAoeBurst = 125, WarriorAoeDamage = 130,
           WarriorDamageIncrease = 135, WarriorDamageIncreaseHit = 140, WarriorAoeHit = 145,
           WarriorPoison = 150, WarriorSpeedReduction = 155, WarriorResourceExchange = 160,
           WarriorArmor = 165, WarriorDamageMirror = 170, WarriorResourceReturn = 175,
           MageLight = 180, MageBurning = 185, MageFireball = 190,
           MageStorm = 195, MageAoeBurning = 200, MageAoeLight = 205,
           MageSpeedReductionAura = 210, MageDamageReductionAura = 215, MageAoeDamageAura = 220,
           MageMannaRegen = 225, MageHpRegen = 230, MageDamageBuff = 235,
           PaladinLightHit = 240, PaladinAoeBurst = 245, PaladinHealBurst = 250,
           PaladinLightWave = 255, PaladinSpeedReduceAura = 260, PaladinDamageReduce = 265,
           PaladinDamageIncrease = 270, PaladinSpeedIncrease = 275, PaladinComplexBuff = 280,
           PaladinHeal = 285, PaladinHpRegen = 290, PaladinArmorAura = 295,
           WarlockBurst = 300, WarlockLifeSteal = 305, WarlockPeriodicDamage = 310,
           WarlockAoeBurst = 315, WarlockAoePeriodic = 320, WarlockAoeBurstHeal = 325,
           WarlockDamageReduce = 330, WarlockSpeedReduce = 335, WarlockComplexReduction = 340,
           WarlockLifeExchange = 345, WarlockArmor = 350, WarlockDamageIncrease = 355);
// clang-format on

}
