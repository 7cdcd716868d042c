/*
 * Composes each sound effect from synthetic tones and noises. SoundEffect makes a track and passes
 * it to Compose, which picks the recipe for the sound; the small helpers above it (thumps,
 * whooshes, clinks, crackles) each add one layer to the track. Times are in seconds from the start
 * of the clip, and layers may overlap freely. SoundEffect then fades the track, brings it to the
 * common loudness and limits its peaks, so the levels in a recipe only matter relative to each
 * other.
 */
#include "synth/sound_effects.h"

#include <algorithm>
#include <initializer_list>

namespace Synth {

using Common::Sound::ESound;

namespace {

// The loudness every clip is brought to, unless its peaks stand too high for that.
constexpr float CommonLoudness = 0.17f;
/// -1.5 dBFS.
constexpr float HighestPeak = 0.84f;
/// How far above the highest peak the loudness may push a clip's peaks, which are then rounded off. A little
/// rounding goes unheard in a burst of noise; more would add a grit that the ear hears in a knock or a clink, so a
/// clip whose peaks stand far above its body is made quieter instead.
constexpr float RoundedOff = 1.2f;

/// Plays `notes` one after another, `gap` seconds apart, each in the manner of `tone`.
void Run(Track& track, float start, float gap, std::initializer_list<int> notes, Tone tone) {
  for (const int note : notes) {
    // `tone` is a copy, so setting its pitch here leaves the caller's tone alone, and any Hertz it
    // came with is replaced. With a gap of 0 the notes sound together as a chord.
    tone.Hertz = NoteHertz(static_cast<float>(note));
    track.Add(start, tone);
    start += gap;
  }
}

void Thump(Track& track, float start, float hertz, float seconds, float level = 1) {
  track.Add(start, Tone{.Voice = Harp, .Hertz = hertz, .Bend = 0.3f, .Level = level, .Shape = {0.003f, 0, seconds}});
}

// Starts at the beginning of the clip, as it has no start of its own. A recipe that wants a blow
// at the height of the whoosh delays the blow by `rise`.
void Whoosh(Track& track, float hertz, float bend, float rise, float fall, float level = 1) {
  track.Add(0, Noise{.Hertz = hertz, .Bend = bend, .Sharpness = 2.2f, .Level = level, .Shape = {rise, 0, fall}});
}

void Clink(Track& track, float start, float hertz, float seconds, float level) {
  track.Add(start, Tone{.Voice = Steel, .Hertz = hertz, .Level = level, .Shape = {0.002f, 0, seconds}});
}

/// Scatters `count` tiny pops that thin out, as of embers or rubble.
void Crackle(Track& track, float start, float seconds, int count, float hertz, float level) {
  for (int pop = 0; pop < count; ++pop) {
    // The moments are spread evenly; what thins out is the level, which falls from full at the
    // start to a fifth at the end. At 1700 hertz the pops range from 1020 to 2720.
    const float when = track.Between(0, 1);
    track.Add(start + when * seconds, Noise{.Hertz = hertz * track.Between(0.6f, 1.6f),
                                            .Sharpness = 3,
                                            .Level = level * (1 - 0.8f * when),
                                            .Shape = {0.001f, 0, 0.03f}});
  }
}

void Twinkle(Track& track, float start, float seconds, int count, float level) {
  // The steps 0, 2, 4, 7, 9 and 12 form a major pentatonic scale with its octave, so notes picked
  // at random from it go well together.
  constexpr int Scale[] = {D6, D6 + 2, D6 + 4, D6 + 7, D6 + 9, D6 + 12};
  for (int star = 0; star < count; ++star) {
    const float when = static_cast<float>(star) / static_cast<float>(count);
    // The cast cuts off the fraction, and the upper bound of 5.99 keeps the index within the six
    // notes. A single note goes through Run to have its number turned into hertz.
    Run(track, start + when * seconds, 0, {Scale[static_cast<int>(track.Between(0, 5.99f))]},
        {.Level = level * (1 - 0.7f * when), .Shape = {0.003f, 0, 0.25f}});
  }
}

void Fanfare(Track& track) {
  // The three notes start at 0, 0.13 and 0.26, so the chord of the next line, at 0.39, falls on
  // the following beat.
  Run(track, 0, 0.13f, {A3, D4, Fs4}, {.Voice = Brass, .Shape = {0.015f, 0.06f, 0.14f}});
  Run(track, 0.39f, 0, {A4, Fs4}, {.Voice = Brass, .Level = 0.7f, .Shape = {0.015f, 0.16f, 0.16f}});
  Run(track, 0.68f, 0, {B4, G4}, {.Voice = Brass, .Level = 0.7f, .Shape = {0.015f, 0.08f, 0.14f}});
  // The closing chord has four notes, so each is quieter than those of the two chords before it.
  // The thump starts together with it.
  Run(track, 0.86f, 0, {D5, A4, Fs4, D3},
      {.Voice = Brass, .Level = 0.55f, .Shape = {0.03f, 0.5f, 0.9f}, .Vibrato = 0.004f});
  Thump(track, 0.86f, 150, 0.4f);
  Twinkle(track, 0.9f, 0.9f, 10, 0.35f);
  track.Reverberate(0.35f);
}

void Explosion(Track& track, float pitch) {
  Thump(track, 0, 150 * pitch, 0.5f, 1.1f);
  track.Add(0, Noise{.Hertz = 800 * pitch, .Bend = 0.12f, .Sharpness = 0.9f, .Shape = {0.005f, 0.04f, 0.75f}});
  // The crackle keeps its pitch in all takes; only the thump and the noise follow `pitch`.
  Crackle(track, 0.06f, 0.55f, 14, 1700, 0.3f);
  track.Reverberate(0.2f);
}

void Lightning(Track& track, float pitch) {
  // Three short cracks at uneven distances, followed by a low rumble that starts before the last
  // of them.
  for (const float start : {0.0f, 0.045f, 0.11f}) {
    track.Add(start, Noise{.Hertz = 3200 * pitch, .Bend = 0.35f, .Level = 0.7f, .Shape = {0.002f, 0, 0.1f}});
  }
  // Filled by position: voice, hertz, bend, level and shape come in the order in which the named
  // form lists them elsewhere. Reordering the fields of Tone would change the meaning of these
  // numbers.
  track.Add(0, Tone{Brass, 900 * pitch, 0.12f, 0.3f, {0.003f, 0.08f, 0.2f}, 0.3f, 73});
  track.Add(0.08f, Noise{.Hertz = 240, .Bend = 0.35f, .Level = 0.8f, .Shape = {0.04f, 0.05f, 0.6f}});
  track.Reverberate(0.25f);
}

/// `pitch` is the factor by which this take is higher than the first.
void Compose(Track& track, ESound sound, float pitch) {
  // Recipes that leave `pitch` out keep the same notes in every take. Where it is used it
  // multiplies the frequencies and leaves the timing as it is: the thump of Hit is at 230 hertz in
  // the first take and at about 205 in the second, whose factor is 0.89.
  switch (sound) {
    case ESound::UI_Change: Run(track, 0, 0.045f, {A4, D5}, {.Voice = Wood, .Shape = {0.003f, 0, 0.11f}}); break;
    case ESound::Control_Button:
      track.Add(0, Tone{.Voice = Wood, .Hertz = 520, .Bend = 1.7f, .Shape = {0.003f, 0, 0.1f}});
      break;
    case ESound::Craft_Add: Run(track, 0, 0.06f, {D5, A5}, {.Voice = Bell, .Shape = {0.003f, 0, 0.22f}}); break;
    case ESound::Craft_Remove: Run(track, 0, 0.06f, {Fs5, B4}, {.Voice = Harp, .Shape = {0.003f, 0, 0.2f}}); break;
    case ESound::Craft_Item:
      // Two hammer blows, each a clink at 880 hertz over a thump two octaves lower, and then a
      // rising chord once the second blow has sounded.
      for (const float start : {0.0f, 0.22f}) {
        Clink(track, start, 880, 0.35f, 0.6f);
        Thump(track, start, 220, 0.1f, 0.7f);
      }
      Run(track, 0.46f, 0.07f, {D5, Fs5, A5, D6}, {.Voice = Bell, .Level = 0.5f, .Shape = {0.003f, 0, 0.8f}});
      track.Reverberate(0.3f);
      break;
    case ESound::Wreck_Item:
      Thump(track, 0, 190, 0.2f);
      Crackle(track, 0, 0.25f, 14, 1300, 0.9f);
      for (const float start : {0.08f, 0.17f, 0.29f, 0.38f}) {
        // Later pieces are quieter: the levels are 0.26, 0.215, 0.155 and 0.11. A start of 0.6 or
        // more would bring the level to zero or below.
        Clink(track, start, track.Between(1100, 1900), 0.2f, 0.3f - start / 2);
      }
      break;
    case ESound::Equip_Item:
      Whoosh(track, 700, 2.5f, 0.03f, 0.07f, 0.4f);
      // Thump and clink share one start, so they are heard as a single contact while the whoosh is
      // fading.
      Thump(track, 0.045f, 260, 0.12f);
      Clink(track, 0.045f, 1175, 0.3f, 0.35f);
      break;
    case ESound::Dequip_Item:
      Clink(track, 0, 880, 0.1f, 0.25f);
      Whoosh(track, 1500, 0.3f, 0.04f, 0.18f, 0.6f);
      Thump(track, 0.11f, 200, 0.13f, 0.7f);
      break;
    case ESound::Level_Up:
      Run(track, 0, 0.075f, {D4, Fs4, A4, D5, Fs5, A5}, {.Voice = Harp, .Shape = {0.004f, 0, 0.5f}});
      // The last of the six rising notes starts at 5 * 0.075 = 0.375, and the chord and the
      // twinkle follow together at 0.46.
      Run(track, 0.46f, 0, {D4, A4, D5, Fs5}, {.Voice = Brass, .Level = 0.35f, .Shape = {0.03f, 0.3f, 0.8f}});
      Twinkle(track, 0.46f, 0.8f, 10, 0.4f);
      track.Reverberate(0.35f);
      break;
    case ESound::Heal_Point:
      Run(track, 0, 0.09f, {A4, D5, Fs5, A5}, {.Voice = Flute, .Shape = {0.04f, 0, 0.7f}, .Vibrato = 0.005f});
      Twinkle(track, 0.25f, 0.5f, 6, 0.25f);
      track.Reverberate(0.45f);
      break;
    case ESound::Open_Rewards:
      Thump(track, 0, 240, 0.14f, 0.8f);
      Run(track, 0.04f, 0.06f, {A4, D5, Fs5, A5, D6}, {.Voice = Bell, .Level = 0.7f, .Shape = {0.003f, 0, 0.6f}});
      Twinkle(track, 0.35f, 0.5f, 8, 0.3f);
      track.Reverberate(0.3f);
      break;
    case ESound::Open_Win_Panel: Fanfare(track); break;
    case ESound::Open_Lose_Panel:
      Run(track, 0, 0.27f, {Fs4, E4, Cs4}, {.Voice = Flute, .Shape = {0.03f, 0.14f, 0.3f}, .Vibrato = 0.005f});
      // The chord comes at 3 * 0.27 = 0.81, just where a fourth note of the melody would have
      // started.
      Run(track, 0.81f, 0, {B2, Fs3, B3, D4}, {.Voice = Strings, .Level = 0.35f, .Shape = {0.06f, 0.35f, 0.9f}});
      // As in every recipe that has an echo, this step follows the last layer.
      track.Reverberate(0.35f);
      break;
    case ESound::Hit:
      Thump(track, 0, 230 * pitch, 0.18f);
      track.Add(0, Noise{.Hertz = 1300 * pitch, .Bend = 0.4f, .Level = 0.6f, .Shape = {0.002f, 0, 0.09f}});
      break;
    case ESound::Sword:
      // The swing is short, for the clip starts at the moment the blade lands.
      Whoosh(track, 900 * pitch, 4, 0.03f, 0.12f);
      // The delay of 0.03 equals the rise of the whoosh, so the blade is heard when the swing is
      // loudest.
      Clink(track, 0.03f, 1500 * pitch, 0.28f, 0.25f);
      Thump(track, 0.03f, 240 * pitch, 0.12f, 0.6f);
      break;
    case ESound::Bow:
      track.Add(0, Tone{.Voice = Harp, .Hertz = 210 * pitch, .Bend = 0.8f, .Shape = {0.002f, 0, 0.22f}});
      Whoosh(track, 2800 * pitch, 0.4f, 0.04f, 0.25f, 0.4f);
      break;
    case ESound::Stuff:
      track.Add(0, Tone{Flute, 330 * pitch, 3.2f, 1, {0.03f, 0.02f, 0.3f}, 0.04f, 28});
      Whoosh(track, 700 * pitch, 3, 0.06f, 0.25f, 0.4f);
      track.Reverberate(0.25f);
      break;
    case ESound::FireballExplosion: Explosion(track, pitch); break;
    case ESound::MagicExplosion:
      Thump(track, 0, 220 * pitch, 0.3f);
      track.Add(0, Tone{Bell, 1200 * pitch, 0.25f, 0.4f, {0.004f, 0, 0.45f}, 0.05f, 31});
      Whoosh(track, 2200 * pitch, 0.2f, 0.005f, 0.4f, 0.6f);
      Twinkle(track, 0.08f, 0.3f, 5, 0.14f);
      track.Reverberate(0.3f);
      break;
    case ESound::Buff:
      track.Add(0, Tone{.Voice = Strings, .Hertz = 220, .Bend = 2.6f, .Level = 0.5f, .Shape = {0.2f, 0.05f, 0.35f}});
      Run(track, 0.16f, 0.07f, {D5, A5, D6}, {.Voice = Bell, .Level = 0.5f, .Shape = {0.01f, 0, 0.5f}});
      track.Reverberate(0.35f);
      break;
    case ESound::MagicFire:
      track.Add(0, Noise{.Hertz = 280 * pitch, .Bend = 3.5f, .Sharpness = 1.3f, .Shape = {0.12f, 0.1f, 0.5f}});
      Thump(track, 0, 130 * pitch, 0.4f, 0.5f);
      Crackle(track, 0.08f, 0.55f, 16, 2200, 0.45f);
      break;
    case ESound::MagicLightning: Lightning(track, pitch); break;
    case ESound::MagicMystic:
      for (const float hertz : {247.0f, 370.0f, 587.0f}) {
        // The start grows with the note, so the chord unfolds from low to high at about 0.06, 0.09
        // and 0.15 seconds. It is taken from the unscaled pitch and is therefore the same in every
        // take.
        track.Add(hertz / 4000, Tone{Strings, hertz * pitch, 0.84f, 0.5f, {0.12f, 0.1f, 0.55f}, 0.02f, 9});
      }
      Whoosh(track, 2400, 0.25f, 0.2f, 0.5f, 0.3f);
      track.Reverberate(0.5f);
      break;
    case ESound::Monster_Attack:
    case ESound::None: break;
  }
}

}

Track SoundEffect(const Content::SoundEntry& entry, int take) {
  // The pitches repeat after three takes: take 3 is back at 1.
  constexpr float TakePitches[] = {1, 0.89f, 1.12f};
  // Every sound and take gets a number of its own as long as a sound has at most eight takes.
  // Sound 3, take 2 gives 26, which a take 10 of sound 2 would give as well.
  Track track(entry.Seconds, static_cast<std::uint32_t>(static_cast<int>(entry.Sound) * 8 + take));
  Compose(track, entry.Sound, TakePitches[take % std::ssize(TakePitches)]);
  // The last fifth of the clip fades. This comes before the measurements below, so they are made
  // on the faded track.
  track.FadeOut(entry.Seconds / 5);
  // The smaller factor wins. With a loudness of 0.1 and a peak of 0.5 the factors are 1.7 and
  // 2.016, so the clip reaches the common loudness. With a peak of 0.9 the second factor is 1.12,
  // and the clip stays quieter at 0.112.
  track.Amplify(std::min(CommonLoudness / track.Loudness(), RoundedOff * HighestPeak / track.Peak()));
  // Needed after the amplification, which may raise peaks to 1.2 * 0.84 = 1.008, more than a
  // 16-bit sample can hold.
  track.Limit(HighestPeak);
  return track;
}

}
