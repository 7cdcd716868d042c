/*
 * Makes the icons of 72 skills, twelve for each of six hero classes. An Element holds two
 * gradients, one for the tile and one for the shape on it. SkillTile joins an element and a named
 * shape into one sprite, and SkillIcons does this once per skill, so a skill's look is decided by
 * a single line of the table. Nothing is kept between calls: each call of SkillIcons builds all
 * the sprites again, so its result is worth holding on to.
 */
#include "content/icons/skill_icons.h"

#include "content/kit/sprites.h"

namespace Content {
namespace {

/// The colours of one kind of magic or might.
struct Element {
  // Colours the frame behind the shape. In all nine elements it is darker than the shape, which
  // keeps the shape readable; a new element should hold to that.
  Gradient Tile;
  // Colours the icon itself, from white or a pale tint to a stronger one.
  Gradient Shape;

  // Only declared here, because the struct is still incomplete inside its own braces and cannot
  // hold a constexpr member of its own type. The values follow below, and an element added to this
  // line needs a definition there too.
  static const Element Steel, Blood, Fire, Gold, Life, Poison, Frost, Storm, Shadow;
};

// The first pair of colours is the tile, the second the shape. Being constexpr, the elements have
// their values before any code runs, so the order of static initialisation does not matter to
// SkillTile.
constexpr Element Element::Steel{{Rgb(0x7c8db0), Rgb(0x36405e)}, {Rgb(0xffffff), Rgb(0xc4cce6)}};
constexpr Element Element::Blood{{Rgb(0xc9304c), Rgb(0x61122c)}, {Rgb(0xffe9e4), Rgb(0xff9a94)}};
// Blood has a reddish tile as well; the yellow to orange shape sets this one apart from the pink
// one there.
constexpr Element Element::Fire{{Rgb(0xe8562a), Rgb(0x86201a)}, {Rgb(0xfff2a8), Rgb(0xffa030)}};
constexpr Element Element::Gold{{Rgb(0xe9a326), Rgb(0x94500f)}, {Rgb(0xffffff), Rgb(0xffe88a)}};
constexpr Element Element::Life{{Rgb(0x2fb07e), Rgb(0x14604f)}, {Rgb(0xf0ffd0), Rgb(0x8ee86a)}};
// Life is green too, but leans towards blue, while this tile is a darker, yellowish green.
constexpr Element Element::Poison{{Rgb(0x5d8a22), Rgb(0x263f16)}, {Rgb(0xf6ffa0), Rgb(0xa4e02c)}};
constexpr Element Element::Frost{{Rgb(0x35a5e0), Rgb(0x17549c)}, {Rgb(0xffffff), Rgb(0x9fe6ff)}};
// Darker than Frost, the other blue element, and its shape starts in pale yellow instead of white.
constexpr Element Element::Storm{{Rgb(0x4a58e0), Rgb(0x20237e)}, {Rgb(0xfffbd0), Rgb(0x8fd0ff)}};
constexpr Element Element::Shadow{{Rgb(0x8339c4), Rgb(0x391668)}, {Rgb(0xfbe4ff), Rgb(0xe08cff)}};

// Lays the icon over the frame and returns both as one sprite, so a skill can be shown with a
// single image. The frame is rounded by the radius that the header gives out, so an overlay using
// the same constant matches its corners. For ArcherArrowBurn the result is a flaming arrow, pale
// yellow to orange, on a tile from orange to dark red.
Sprite SkillTile(IconShape shape, const Element& element) {
  return Kit::Stacked(Kit::FrameSprite(element.Tile, SkillTileRadius), Kit::Icon(shape, element.Shape));
}

}

Common::Skill::SkillsIconsSettings SkillIcons() {
  using enum Common::Skill::ESkillType;
  // The element is picked by hand for each skill and does not follow from its name or class:
  // MageStorm is a burning meteor in Fire, WarriorPoison a bleeding wound in Blood, and the two
  // evading skills use Frost and Shadow. A new skill needs its own line, since nothing here
  // derives a tile for it.
  return {{
      {ArcherArrow, SkillTile("broadhead-arrow"_shape, Element::Steel)},
      {ArcherArrowBurn, SkillTile("flaming-arrow"_shape, Element::Fire)},
      {ArcherArrowRecovery, SkillTile("cupidon-arrow"_shape, Element::Life)},
      {ArcherFastShot, SkillTile("striking-arrows"_shape, Element::Gold)},
      {ArcherAoeDebuff, SkillTile("frozen-arrow"_shape, Element::Frost)},
      {ArcherSplitShot, SkillTile("split-arrows"_shape, Element::Steel)},
      {ArcherHitBuff, SkillTile("barbed-arrow"_shape, Element::Blood)},
      {ArcherCritBuff, SkillTile("eagle-head"_shape, Element::Gold)},
      {ArcherAoeArrows, SkillTile("ember-shot"_shape, Element::Fire)},
      {ArcherEvade, SkillTile("wingfoot"_shape, Element::Frost)},
      {ArcherArmor, SkillTile("oak-leaf"_shape, Element::Life)},
      {ArcherDamageIncrease, SkillTile("wolf-howl"_shape, Element::Blood)},

      {RogeBurst, SkillTile("backstab"_shape, Element::Blood)},
      {RogePoison, SkillTile("dripping-knife"_shape, Element::Poison)},
      {RogeBurstEnergy, SkillTile("knife-thrust"_shape, Element::Gold)},
      {RogeAttackSpeed, SkillTile("crossed-slashes"_shape, Element::Gold)},
      {RogeAoeHitDamage, SkillTile("dervish-swords"_shape, Element::Steel)},
      {RogeCritical, SkillTile("hooded-assassin"_shape, Element::Blood)},
      {RogeDamageReduce, SkillTile("unlit-bomb"_shape, Element::Poison)},
      {RogeSpeedReduction, SkillTile("caltrops"_shape, Element::Steel)},
      {RogeHpReturn, SkillTile("heart-beats"_shape, Element::Life)},
      {RogeEvade, SkillTile("cloak-dagger"_shape, Element::Shadow)},
      {RogeEnergyRecovery, SkillTile("power-lightning"_shape, Element::Gold)},
      {RogeDamageIncrease, SkillTile("beast-eye"_shape, Element::Blood)},

      {WarriorBurst, SkillTile("battle-axe"_shape, Element::Fire)},
      {WarriorAoeBurst, SkillTile("sword-spin"_shape, Element::Steel)},
      {WarriorAoeDamage, SkillTile("saber-slash"_shape, Element::Blood)},
      {WarriorDamageIncrease, SkillTile("shouting"_shape, Element::Gold)},
      {WarriorDamageIncreaseHit, SkillTile("shining-sword"_shape, Element::Steel)},
      {WarriorAoeHit, SkillTile("axe-swing"_shape, Element::Fire)},
      {WarriorPoison, SkillTile("bleeding-wound"_shape, Element::Blood)},
      {WarriorSpeedReduction, SkillTile("knocked-out-stars"_shape, Element::Frost)},
      {WarriorResourceExchange, SkillTile("heart-tower"_shape, Element::Life)},
      {WarriorArmor, SkillTile("crenulated-shield"_shape, Element::Steel)},
      {WarriorDamageMirror, SkillTile("spiked-armor"_shape, Element::Blood)},
      {WarriorResourceReturn, SkillTile("enrage"_shape, Element::Fire)},

      {MageLight, SkillTile("focused-lightning"_shape, Element::Storm)},
      {MageBurning, SkillTile("fire-silhouette"_shape, Element::Fire)},
      {MageFireball, SkillTile("fireball"_shape, Element::Fire)},
      {MageStorm, SkillTile("burning-meteor"_shape, Element::Fire)},
      {MageAoeBurning, SkillTile("wildfires"_shape, Element::Fire)},
      {MageAoeLight, SkillTile("lightning-trio"_shape, Element::Storm)},
      {MageSpeedReductionAura, SkillTile("snowflake-2"_shape, Element::Frost)},
      {MageDamageReductionAura, SkillTile("sword-break"_shape, Element::Poison)},
      {MageAoeDamageAura, SkillTile("fire-ring"_shape, Element::Fire)},
      {MageMannaRegen, SkillTile("meditation"_shape, Element::Storm)},
      {MageHpRegen, SkillTile("heart-drop"_shape, Element::Life)},
      {MageDamageBuff, SkillTile("magic-palm"_shape, Element::Shadow)},

      {PaladinLightHit, SkillTile("sun-spear"_shape, Element::Gold)},
      {PaladinAoeBurst, SkillTile("hammer-drop"_shape, Element::Steel)},
      {PaladinHealBurst, SkillTile("winged-sword"_shape, Element::Life)},
      {PaladinLightWave, SkillTile("sunbeams"_shape, Element::Gold)},
      {PaladinSpeedReduceAura, SkillTile("beams-aura"_shape, Element::Frost)},
      {PaladinDamageReduce, SkillTile("freedom-dove"_shape, Element::Gold)},
      {PaladinDamageIncrease, SkillTile("relic-blade"_shape, Element::Fire)},
      {PaladinSpeedIncrease, SkillTile("feathered-wing"_shape, Element::Frost)},
      {PaladinComplexBuff, SkillTile("swords-power"_shape, Element::Gold)},
      {PaladinHeal, SkillTile("prayer"_shape, Element::Life)},
      {PaladinHpRegen, SkillTile("holy-grail"_shape, Element::Life)},
      {PaladinArmorAura, SkillTile("templar-shield"_shape, Element::Storm)},

      {WarlockBurst, SkillTile("evil-comet"_shape, Element::Shadow)},
      {WarlockLifeSteal, SkillTile("life-tap"_shape, Element::Life)},
      {WarlockPeriodicDamage, SkillTile("goo-skull"_shape, Element::Poison)},
      {WarlockAoeBurst, SkillTile("burning-skull"_shape, Element::Poison)},
      {WarlockAoePeriodic, SkillTile("plague-doctor-profile"_shape, Element::Poison)},
      {WarlockAoeBurstHeal, SkillTile("scythe"_shape, Element::Shadow)},
      {WarlockDamageReduce, SkillTile("broken-bone"_shape, Element::Blood)},
      {WarlockSpeedReduce, SkillTile("crossed-chains"_shape, Element::Frost)},
      {WarlockComplexReduction, SkillTile("warlock-eye"_shape, Element::Shadow)},
      {WarlockLifeExchange, SkillTile("sacrificial-dagger"_shape, Element::Blood)},
      {WarlockArmor, SkillTile("ribcage"_shape, Element::Steel)},
      {WarlockDamageIncrease, SkillTile("daemon-skull"_shape, Element::Fire)},
  }};
}

}
