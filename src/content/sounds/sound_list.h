#pragma once

#include <string>

#include "frame/sound/sound_enums.h"

namespace Content {

/// One sound effect, as both the synthesiser and the game's settings need to know it.
struct SoundEntry {
  Common::Sound::ESound Sound;
  const char* Name;
  /// Sounds heard many times a fight come in several takes, so that they do not tire the ear.
  int Takes;
  float Seconds;
  /// The synthesiser makes every clip about equally loud; this sets its place in the mix.
  float Volume;

  std::string FileName(int take) const { return std::string(Name) + "_" + std::to_string(take + 1) + ".wav"; }
};

/// `Monster_Attack` has no clip: the enemies fight in silence, and only the hero's blows are heard.
inline constexpr SoundEntry SoundList[] = {
    {Common::Sound::ESound::UI_Change, "ui_change", 1, 0.16f, 0.35f},
    {Common::Sound::ESound::Craft_Item, "craft_item", 1, 1.5f, 0.75f},
    {Common::Sound::ESound::Wreck_Item, "wreck_item", 1, 0.7f, 0.65f},
    {Common::Sound::ESound::Equip_Item, "equip_item", 1, 0.4f, 0.5f},
    {Common::Sound::ESound::Dequip_Item, "dequip_item", 1, 0.3f, 0.45f},
    {Common::Sound::ESound::Level_Up, "level_up", 1, 1.8f, 0.8f},
    {Common::Sound::ESound::Heal_Point, "heal_point", 1, 1.2f, 0.65f},
    {Common::Sound::ESound::Hit, "hit", 3, 0.24f, 0.55f},
    {Common::Sound::ESound::Sword, "sword", 3, 0.4f, 0.55f},
    {Common::Sound::ESound::Bow, "bow", 3, 0.35f, 0.55f},
    {Common::Sound::ESound::Stuff, "stuff", 3, 0.45f, 0.5f},
    {Common::Sound::ESound::FireballExplosion, "fireball_explosion", 2, 0.9f, 0.7f},
    {Common::Sound::ESound::MagicExplosion, "magic_explosion", 2, 0.75f, 0.6f},
    {Common::Sound::ESound::Buff, "buff", 1, 0.95f, 0.55f},
    {Common::Sound::ESound::MagicFire, "magic_fire", 2, 0.8f, 0.6f},
    {Common::Sound::ESound::MagicLightning, "magic_lightning", 2, 0.8f, 0.6f},
    {Common::Sound::ESound::MagicMystic, "magic_mystic", 2, 1.0f, 0.55f},
    {Common::Sound::ESound::Open_Rewards, "open_rewards", 1, 1.2f, 0.65f},
    {Common::Sound::ESound::Open_Win_Panel, "open_win_panel", 1, 2.4f, 0.8f},
    {Common::Sound::ESound::Open_Lose_Panel, "open_lose_panel", 1, 2.2f, 0.7f},
    {Common::Sound::ESound::Control_Button, "control_button", 1, 0.12f, 0.35f},
    {Common::Sound::ESound::Craft_Add, "craft_add", 1, 0.3f, 0.4f},
    {Common::Sound::ESound::Craft_Remove, "craft_remove", 1, 0.3f, 0.4f},
};

inline constexpr const char* ThemeFileName = "theme.wav";
inline constexpr int ThemeBeats = 96;
inline constexpr float ThemeBeatSeconds = 60.0f / 84;

}
