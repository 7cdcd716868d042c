/*
 * Declares the modelling functions with one common signature, so that the table of roles in
 * characters.cpp can hold each as a plain function pointer.
 */
#pragma once

#include "content/characters/figure.h"

// Each function models one character and says how it moves.

namespace Content::Figures {

// The table marks these six as heroes, which gives them a combo, a cast and a respawn in battle.
void Archer(Figure& f);
void Paladin(Figure& f);
void Mage(Figure& f);
void Warrior(Figure& f);
void Warlock(Figure& f);
void Rogue(Figure& f);

void RenegadeGuard(Figure& f);
void Marauder(Figure& f);
void Headsman(Figure& f);
void DarkSorcerer(Figure& f);
void BlackKnight(Figure& f);

void Orc(Figure& f);
void SkeletonSoldier(Figure& f);
void LizardWarrior(Figure& f);
void RatAssassin(Figure& f);
void Werewolf(Figure& f);
void Golem(Figure& f);

void Bat(Figure& f);
void Specter(Figure& f);
void EvilEye(Figure& f);
void WingedDemon(Figure& f);
void Dragon(Figure& f);

void Spider(Figure& f);
void Crab(Figure& f);
void SpikedTurtle(Figure& f);
void Slime(Figure& f);
void HungryChest(Figure& f);
void Worm(Figure& f);
void Snapvine(Figure& f);

}
