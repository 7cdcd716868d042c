/*
 * Declares the controller that keeps the panels of the skill slots in step with the hero that
 * ICharacterSystem shows. The constructor subscribes to clicks and change events, and Initialize
 * does the first fill. From then on the events lead to Rebuild, TogglePanel or ShowOption, with
 * OpenPanel as the common step for opening and closing.
 */
#pragma once

#include "frame/mediators/mediators.h"
#include "frame/sound/sound.h"
#include "hub/equipment/character/character.h"
#include "hub/equipment/character/characters_canvas_view.h"
#include "hub/ui/ui.h"
#include "progression/character/character.h"
#include "progression/info/info.h"
#include "progression/inventory/inventory.h"
#include "progression/skill/skill.h"

namespace Meta::Character::inline Controllers {

/// Offers the shown hero's alternative skills, one slot's panel at a time. They can be chosen only for an owned hero.
class CharacterSkillSelectorController final : public ICharacterSkillSelectorController,
                                               public Common::Mediators::IInitialize {
 public:
  CharacterSkillSelectorController(CharactersCanvasView& view, ICharacterSystem& heroes,
                                   Common::Character::ICharacterDataStorage& roster,
                                   Common::Character::ICharacterSkillDataStorage& loadouts,
                                   const Common::Skill::ISkillsProgressStorage& progress,
                                   Common::Inventory::IHeroInfoController& heroInfo,
                                   Common::Info::ISkillInfoHandler& skillCards, UI::IUIMetaManager& windows,
                                   Common::Sound::ISoundController& sound);

  // CharacterSystem sets the shown hero in its own Initialize, which has to come first for this
  // fill to be right.
  void Initialize() override { Rebuild(); }

 private:
  void Rebuild();
  void TogglePanel(const SkillSelectorView& slot);
  /// Closes all others; null closes all.
  void OpenPanel(const SkillSelectorView* opened);
  void ShowOption(Common::Skill::ESkillType skill, int slot);

  // Refers to the view's own list, so the view has to outlive this object. A position in it is the
  // slot number passed to the skill card.
  const std::vector<SkillSelectorView*>& _slots;
  const ICharacterSystem& _heroes;
  const Common::Character::ICharacterDataStorage& _roster;
  const Common::Character::ICharacterSkillDataStorage& _loadouts;
  const Common::Skill::ISkillsProgressStorage& _progress;
  Common::Inventory::IHeroInfoController& _heroInfo;
  Common::Info::ISkillInfoHandler& _skillCards;
  Common::Sound::ISoundController& _sound;
  // The handlers capture this. As the last member, it is destroyed before the others.
  Subscriptions _subscriptions;
};

}
