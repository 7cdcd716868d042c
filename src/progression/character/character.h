#pragma once

#include <optional>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/interface.h"
#include "platform/core/ordered_map.h"
#include "progression/character/character_enums.h"
#include "progression/item/item_model.h"
#include "progression/skill/skill_enums.h"

namespace Common::Character {

inline namespace Data {

using ParamTable = OrderedMap<ECharacterParams, float>;

/// A hero's skills; element i is the skill of slot i.
using Loadout = std::vector<Skill::ESkillType>;

/// For each slot, the skills that can replace its current one.
using SkillAlternatives = OrderedMap<int, std::vector<Skill::ESkillType>>;

/// Whether the parameter is a chance or a share, so that it is shown with a percent sign and items scale it.
constexpr bool IsPercentParam(ECharacterParams param) {
  return param == ECharacterParams::CritChance || param == ECharacterParams::Armor ||
         param == ECharacterParams::DodgeChance;
}

/// Whether the parameter is one that hero panels and item cards show as a plain number.
constexpr bool IsPlainParam(ECharacterParams param) {
  using enum ECharacterParams;
  return param == MaxHp || param == MaxResource || param == HpRegen || param == ResourceRegen || param == Damage ||
         param == CritMultiply;
}

}

inline namespace Interfaces {

/// The roster: which heroes the player owns, and which of them goes into battle.
struct ICharacterDataStorage : Interface {
  /// Raised before the purchase is saved.
  Event<ECharacterType> OnCharacterBuy;
  /// Raised after the selection was saved.
  Event<ECharacterType> OnCharacterSelect;

  virtual ECharacterType SelectedCharacter() const = 0;
  virtual bool HaveCurrencyForBuy(ECharacterType type) const = 0;
  virtual bool IsBought(ECharacterType type) const = 0;
  /// Pays for a hero that the player lacks and can afford. Buying does not select.
  virtual void BuyCharacter(ECharacterType type) = 0;
  /// Ignored for a hero that is not bought.
  virtual void SelectCharacter(ECharacterType type) = 0;
};

/// Turns the configuration and the equipment into the numbers that characters fight with.
struct ICharacterParamsModelController : Interface {
  /// A hero's parameters with the item bonuses, at full health and without resource; nothing for an enemy.
  virtual std::optional<ParamTable> CharacterParams(ECharacterType characterType) const = 0;
  /// An enemy's parameters scaled to the stage, with an attack rhythm of its own; empty for a hero.
  virtual ParamTable GetEnemyParams(ECharacterType characterType, int stage) = 0;
  /// A hero's base value, or 0.
  virtual float CharacterParam(ECharacterType characterType, ECharacterParams param) const = 0;
  /// What the equipped items add to it, or 0.
  virtual float ItemParam(ECharacterType characterType, ECharacterParams param) const = 0;
};

/// The live parameters of one character in battle.
struct ICharacterModel : Interface {
  Event<ECharacterParams, float> OnChangeParam;

  virtual bool IsAlive() const = 0;
  /// The current value, or 0.
  virtual float operator[](ECharacterParams param) const = 0;
  virtual const ParamTable& Values() const = 0;
  /// Stores the value as it is: bounds are the caller's business.
  virtual void SetParamValue(ECharacterParams param, float value) = 0;
};

/// The equipped items, one set shared by all heroes. Keeping to one item a slot is the caller's business.
struct ICharactersItemsModelStorage : Interface {
  Event<const Item::ItemPtr&> OnAddItem;
  Event<const Item::ItemPtr&> OnRemoveItem;

  virtual const Item::ItemList& CharacterItems() const = 0;
  virtual void AddItem(Item::ItemPtr itemModel) = 0;
  virtual void RemoveItem(Item::ItemPtr itemModel) = 0;
  /// Puts the new item in the old one's place, and announces the removal before the addition.
  virtual void ChangeItem(Item::ItemPtr old, Item::ItemPtr newItem) = 0;
};

/// Each hero's chosen skills and their alternatives; the configured ones until the player first chooses.
struct ICharacterSkillDataStorage : Interface {
  /// The skill that left the slot, the skill that took it, and the slot. Raised before the choice is saved.
  Event<Skill::ESkillType, Skill::ESkillType, int> OnSkillSelect;

  virtual Loadout GetCharacterSkills(ECharacterType character) const = 0;
  virtual SkillAlternatives GetSkillSelector(ECharacterType character) const = 0;
  /// Swaps the slot's skill with one of its alternatives; any other skill is ignored.
  virtual void SelectSkill(ECharacterType characterType, Skill::ESkillType selectedSkill, int slot) = 0;
  /// A loadout for an enemy hero: one of the configured alternatives of each slot.
  virtual Loadout GetRandomCharacterSkills(ECharacterType character) = 0;
};

}

}
