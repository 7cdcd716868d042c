/*
 * Names the kinds of visual effect. The kind is the key by which the pool groups effects, the
 * settings find a template and a fighter's view finds its placement.
 */
#pragma once

#include "platform/core/enum_names.h"

namespace Game::Effects::inline Enums {

NAMED_ENUM(EEffectsType, None, Hit, ExplosionMeteor, Explosion, Burning, NovaFire, Bleeding, CloudExplosionGreen,
           CloudExplosionGreenSkull, MagicBuffBlue, LightningStrike, MagicNovaBlue, ExplosionGreen, ExplosionBulletPink,
           SwordSpinRed, SwordSlashRed, ItemSparklePink, ItemSparkleYellow, ShieldBlue, MagicEnchantYellow,
           ExplosionNovaSmallBlue, SwordSlashYellow, MagicBuffGreen, MagicAuraBlue, MagicAuraGreen, MagicAuraYellow);

}
