/*
 * Works out a hero's skills and the alternatives for each slot by laying the saved record over the
 * configured defaults. Selecting a skill trades it with the one in the slot, so no skill drops out
 * of the slot's choice. The reads build fresh copies and leave the record alone; SelectSkill is
 * where a choice is written, announced and saved.
 */
#include "progression/character/character_skill_data_storage.h"

#include <algorithm>
#include <utility>

#include "platform/core/lists.h"

namespace Common::Character::inline Controllers {

CharacterSkillDataStorage::CharacterSkillDataStorage(DataProviders::ISkillSelectorDataProvider& configured,
                                                     Random& random)
    : RecordStorage("CharacterSkillDataStorage"), _configured(configured), _random(random) {}

Loadout CharacterSkillDataStorage::GetCharacterSkills(ECharacterType character) const {
  Loadout skills = DefaultSkills(character);
  const CharacterSkillsData* saved = Record().Find(character);
  if (saved && saved->CharacterSkills) {
    // Copies only as many skills as both lists have: with three saved and four configured, the
    // fourth slot keeps its default.
    std::copy_n(saved->CharacterSkills->begin(), std::min(skills.size(), saved->CharacterSkills->size()),
                skills.begin());
  }
  return skills;
}

SkillAlternatives CharacterSkillDataStorage::GetSkillSelector(ECharacterType character) const {
  const Loadout defaults = DefaultSkills(character);
  const Loadout skills = GetCharacterSkills(character);
  const CharacterSkillsData* saved = Record().Find(character);

  SkillAlternatives alternatives = DefaultAlternatives(character);
  for (int slot = 0; slot < CountOf(skills); ++slot) {
    std::vector<Skill::ESkillType>& options = alternatives[slot];
    // The default skill takes the place of the equipped one. With default A and options B and C,
    // equipping C gives B and A.
    std::ranges::replace(options, skills[slot], defaults[slot]);

    // The saved list decides the order, unless it lacks a skill that the player would then lose.
    const auto* savedOptions =
        saved && saved->CharacterSelectorSkills ? saved->CharacterSelectorSkills->Find(slot) : nullptr;
    // Against options B and A, a saved A, B is taken for its order, while a saved A, D is dropped.
    if (savedOptions && std::ranges::is_permutation(*savedOptions, options)) options = *savedOptions;
  }
  return alternatives;
}

void CharacterSkillDataStorage::SelectSkill(ECharacterType characterType, Skill::ESkillType selectedSkill, int slot) {
  Loadout skills = GetCharacterSkills(characterType);
  // Must come before the slot is used as an index below.
  if (slot < 0 || slot >= CountOf(skills)) return;

  SkillAlternatives alternatives = GetSkillSelector(characterType);
  const auto option = std::ranges::find(alternatives[slot], selectedSkill);
  if (option == alternatives[slot].end()) return;

  const Skill::ESkillType previous = skills[slot];
  // The old skill moves into the chosen one's place. This has to precede the move of the
  // alternatives, because the iterator points into them.
  std::swap(skills[slot], *option);
  // Stored before the event, so a listener that reads the skills back gets the new choice.
  Record()[characterType] = {std::move(skills), std::move(alternatives)};
  OnSkillSelect.Raise(previous, selectedSkill, slot);
  Save();
}

Loadout CharacterSkillDataStorage::GetRandomCharacterSkills(ECharacterType character) {
  Loadout skills = DefaultSkills(character);
  for (const auto& [slot, options] : DefaultAlternatives(character)) {
    // Slots outside the loadout are skipped, and a slot without options keeps its default. Saved
    // choices play no part.
    if (slot >= 0 && slot < CountOf(skills) && !options.empty()) skills[slot] = _random.Pick(options);
  }
  return skills;
}

void CharacterSkillDataStorage::SetupData(CharacterSkillsTable data) { Adopt(std::move(data)); }

// A hero without configured skills gets a value-initialized loadout instead of a null pointer.
Loadout CharacterSkillDataStorage::DefaultSkills(ECharacterType character) const {
  const Loadout* skills = _configured.GetDefaultSkills(character);
  return skills ? *skills : Loadout{};
}

SkillAlternatives CharacterSkillDataStorage::DefaultAlternatives(ECharacterType character) const {
  const SkillAlternatives* alternatives = _configured.GetSelectorSkills(character);
  return alternatives ? *alternatives : SkillAlternatives{};
}

}
