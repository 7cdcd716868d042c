/*
 * Stacks a glowing box picture and a heading above the well that RewardWell builds. The heading
 * starts at 440 - 72 = 368 and ends at 428, 12 above the well.
 */
#include "content/cards/loot_box_body.h"

#include "content/cards/reward_well.h"

namespace Content {

LootBoxBodyParts LootBoxBody(const Kit::PopupFrame& popup, float below) {
  const auto stage = Kit::Area(popup.Body, "Box").TopStrip(-20, 380);
  Kit::Rays(stage, "Rays", Kit::TextGold.WithAlpha(0.45f), 520);
  Image& box = Kit::Picture(stage, "Icon").Size(320);
  Kit::Caption(popup.Body, "Heading", "UI/CHEST_CONTENTS").TopStrip(LootBoxPictureHeight - 72, 60).Tint(Kit::TextMuted);
  return {box, RewardWell(popup, LootBoxPictureHeight, below)};
}

}
