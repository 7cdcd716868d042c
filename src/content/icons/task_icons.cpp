/*
 * Maps kinds of task to their icons. Tasks about stages, coins and experience borrow the picture
 * from the currency table and so follow any change there, while the others name a shape of their
 * own.
 */
#include "content/icons/task_icons.h"

#include "content/icons/reward_icons.h"
#include "content/kit/sprites.h"

namespace Content {

OrderedMap<Common::Task::ETaskType, Sprite> TaskIcons() {
  using Common::Currency::ECurrencyType;
  using enum Common::Task::ETaskType;
  // SpendResource repeats the look of the MaxResource parameter by hand, so a change to one does
  // not reach the other.
  return {
      {KillEnemy, Kit::Icon("skull-crossed-bones"_shape)},
      {CompleteStage, CurrencyIcon(ECurrencyType::Stage)},
      {KillBoss, Kit::Icon("crowned-skull"_shape, Kit::GoldIcon)},
      {UseSkill, Kit::Icon("fire-spell-cast"_shape, Kit::PurpleIcon)},
      {CollectSoft, CurrencyIcon(ECurrencyType::Soft)},
      {CollectExp, CurrencyIcon(ECurrencyType::Exp)},
      {DoAttack, Kit::Icon("broadsword"_shape)},
      {DoDamage, Kit::Icon("sword-wound"_shape, Kit::RedIcon)},
      {SpendResource, Kit::Icon("round-potion"_shape, Kit::BlueIcon)},
      {CompleteAdventureStage, Kit::Icon("magic-gate"_shape, Kit::PurpleIcon)},
      {CompleteHeroVsHeroStage, Kit::Icon("crossed-swords"_shape, Kit::GoldIcon)},
      {CraftItem, Kit::Icon("anvil-impact"_shape, Kit::GoldIcon)},
      {DestroyItem, Kit::Icon("hammer-break"_shape)},
  };
}

}
