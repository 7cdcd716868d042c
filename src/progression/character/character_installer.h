/*
 * Carries the settings for character views and skill icons, and binds them with the feature's
 * classes on Install.
 */
#pragma once

#include "platform/core/container.h"
#include "progression/character/character_view.h"
#include "progression/skill/skill_settings.h"

namespace Common::Character::inline Installers {

struct CharacterInstaller {
  CharactersViewsSettings CharactersViews;
  Skill::SkillsIconsSettings SkillsIcons;

  void Install(Container& container) const;
};

}
