#pragma once

#include <string>

#include "playtest/driver.h"
#include "progression/character/character_enums.h"

namespace Playtest {

struct CampaignPlan {
  Common::Character::ECharacterType Hero{};
  int Battles = 0;
  /// Whether the player wears and crafts items.
  bool Equips = true;
  /// Whether every ticket is spent on a duel.
  bool Duels = false;
  /// Whether an Adventure is played as soon as the mode opens, and again after a chapter was lost twice in a row.
  bool Adventures = false;
};

/// Lets a `Player` fight battle after battle from where the save stands, and reports a line for each and a summary. A
/// hero other than the save's chosen one is put into the save for nothing.
std::string PlayCampaign(Driver& driver, const CampaignPlan& plan);

}
