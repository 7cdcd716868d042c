#pragma once

#include "platform/core/enum_names.h"

namespace Game::Shells::inline Enums {

/// The kinds of projectile. A fighter with `None` hits in melee.
NAMED_ENUM(EShellType, None, Fireball, Arrow, Meteor, BulletFatBlue, FireballGreen, BulletSmallPink,
           NovaMissileSmallFire, NovaMissileSmallGreen, MagicMissileSoftBlue, BulletFatGreen);

}
