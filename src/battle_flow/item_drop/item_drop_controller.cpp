/*
 * Turns a death or a request into loot: it settles kind and amount, throws the pick-ups and
 * credits the reward. A death gives neither value, so both are drawn, while a request may fix
 * either. `Throw` deals only with pick-ups and labels; the reward goes to the collector
 * separately.
 */
#include "battle_flow/item_drop/item_drop_controller.h"

#include "platform/core/lists.h"

namespace Game::ItemDrop::inline Controllers {

using Common::Character::ECharacterType;
using Common::Reward::ERewardType;

namespace {

// Loot lands between the hero and the enemies, to either side of where it fell from.
constexpr float LandingSpread = 2.5f;
constexpr float NearestLanding = 3;
constexpr float FarthestLanding = 6;

}

ItemDropController::ItemDropController(Attack::ITakeDamageController& damage, IItemDropFactory& factory,
                                       const IItemDropStorage& storage,
                                       const Common::DataProviders::IDropItemDataProvider& table,
                                       const IItemDropLabelStorage& labels, const DropItemSettings& settings,
                                       const Common::DataProviders::ICharacterRoleDataProvider& roles,
                                       IStageItemCollector& collector,
                                       const Common::Localization::ILocalizationReward& names, Random& random)
    : _factory(factory),
      _storage(storage),
      _table(table),
      _labels(labels),
      _settings(settings),
      _roles(roles),
      _collector(collector),
      _names(names),
      _random(random),
      _died(damage.OnCharacterDie.Subscribe(
          [this](const Characters::ICharacter& character) { DropAtDeathOf(character); })) {}

void ItemDropController::DropItem(std::optional<EDropItem> dropItem, std::optional<int> count, Vector3 startPosition) {
  const EDropItem kind = dropItem ? *dropItem : DrawKind();
  // Returns before an amount is drawn, so an empty draw neither throws nor credits anything.
  if (kind == EDropItem::Empty) return;
  const int amount = count ? *count : DrawCount(kind);
  const ERewardType reward = _settings.GetRewardTypeByItem(kind);
  // With an amount of 3, a countable kind gives three pick-ups labelled with the reward's name,
  // and any other kind gives one labelled "3".
  if (_settings.IsCountableItem(kind)) {
    for (int unit = 0; unit < amount; ++unit) Throw(kind, _names.GetRewardName(reward), startPosition);
  } else {
    Throw(kind, std::to_string(amount), startPosition);
  }
  // Credited once for the whole amount, at the throw and not on arrival at the hero, and even if
  // no pick-up could be made.
  _collector.AddReward(reward, amount);
}

void ItemDropController::DropAtDeathOf(const Characters::ICharacter& character) {
  // Bosses and enemy heroes leave a bundle of their own.
  const ECharacterType type = character.CharacterStaticData().CharacterType;
  if (!character.IsEnemy() || Contains(_roles.AvailableBosses(), type) || Contains(_roles.Heroes(), type)) return;
  DropItem(std::nullopt, std::nullopt, {character.Position().x, 0, character.Position().z});
}

EDropItem ItemDropController::DrawKind() {
  return _table.DropChances().empty() ? EDropItem::Empty : _random.Pick(_table.DropChances());
}

int ItemDropController::DrawCount(EDropItem kind) {
  const auto* range = _table.GetItemValues(kind);
  return range ? _random.Range(range->MinValue, range->MaxValue) : 1;
}

void ItemDropController::Throw(EDropItem kind, const std::string& label, Vector3 start) {
  // A thrown pick-up is active and no longer free, so a loop of throws takes a different one each
  // time, and new ones are made only when none is left.
  IDropItemView* pickUp = _storage.GetDropItem(kind);
  if (!pickUp) pickUp = _factory.CreateDropItem(kind);
  if (!pickUp) return;
  // Set before the throw, because the throw makes the label appear.
  if (IItemDropLabelController* itsLabel = _labels.GetLabelByItem(*pickUp)) itsLabel->SetupLabel(label);
  const float x = start.x + _random.Range(-LandingSpread, LandingSpread);
  // Only x is relative to the start: loot from x = 4 lands at x between 1.5 and 6.5, but at z
  // between 3 and 6 wherever the enemy stood.
  const float z = _random.Range(NearestLanding, FarthestLanding);
  pickUp->DropItem(start, {x, 0, z});
}

}
