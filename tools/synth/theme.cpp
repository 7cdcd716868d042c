/*
 * Renders a looping piece from one chord per bar and a melody counted in beats. Four functions
 * each play a part onto a mono track that has spare time after the loop for ringing out. Theme()
 * mixes these tracks into two channels with different balances, adds echo, folds the ring-out over
 * the start and scales both channels alike.
 */
#include "synth/theme.h"

#include <algorithm>
#include <array>

#include "content/sounds/sound_list.h"

namespace Synth {
namespace {

constexpr float Beat = Content::ThemeBeatSeconds;
constexpr int BeatsInBar = 4;
constexpr float LoopSeconds = Content::ThemeBeats * Beat;
constexpr float RingOutSeconds = 5;
constexpr float ThemePeak = 0.6f;

// Root is a note number for NoteHertz, and Third counts semitones above it: 4 in a major chord, 3
// in a minor one.
struct Chord {
  float Root;
  float Third;
};
constexpr Chord D{50, 4}, Em{52, 3}, Fsm{54, 3}, G{43, 4}, A{45, 4}, Bm{47, 3};

constexpr Chord Bars[] = {
    D,  A,   Bm, G, D,  G,  Em, A,  // the air
    D,  A,   Bm, G, Em, A,  D,  D,  // its answer
    Bm, Fsm, G,  D, Em, Bm, G,  A,  // a darker middle that leads back
};
// 24 bars of 4 beats make 96. The durations in Melody, rests included, must add up to the same 96
// to stay with the chords.
static_assert(std::size(Bars) * BeatsInBar == Content::ThemeBeats);

struct Step {
  ENote Note;
  float Beats;
};

// clang-format off
constexpr Step Melody[] = {
    {A4, 1}, {D5, 1}, {Fs5, 1.5}, {E5, 0.5},      {E5, 2}, {Cs5, 1}, {A4, 1},
    {B4, 1}, {D5, 1}, {Fs5, 1}, {E5, 0.5}, {D5, 0.5}, {D5, 1}, {B4, 2}, {Rest, 1},
    {A4, 1}, {D5, 1}, {Fs5, 1}, {A5, 1},          {G5, 1.5}, {Fs5, 0.5}, {D5, 2},
    {E5, 1}, {G5, 1}, {Fs5, 1}, {D5, 1},          {E5, 3}, {Rest, 1},

    {A4, 1}, {D5, 1}, {Fs5, 1.5}, {G5, 0.5},      {A5, 2}, {E5, 1}, {Cs5, 1},
    {D5, 1}, {Fs5, 1}, {B5, 1.5}, {A5, 0.5},      {G5, 1}, {D5, 2}, {Rest, 1},
    {G5, 1.5}, {Fs5, 0.5}, {E5, 1}, {B4, 1},      {Cs5, 1}, {E5, 1}, {A4, 1}, {Cs5, 1},
    {D5, 4},                                      {Rest, 4},

    {Fs4, 1}, {B4, 1}, {D5, 2},                   {Cs5, 1.5}, {B4, 0.5}, {A4, 2},
    {G4, 1}, {B4, 1}, {D5, 1}, {E5, 1},           {Fs5, 3}, {Rest, 1},
    {G5, 1.5}, {Fs5, 0.5}, {E5, 2},               {Fs5, 1.5}, {E5, 0.5}, {D5, 2},
    {B4, 1}, {D5, 1}, {G5, 1}, {Fs5, 1},          {E5, 2.5}, {Rest, 1.5},
};
// clang-format on

float BarStart(std::size_t bar) { return static_cast<float>(bar) * BeatsInBar * Beat; }

Track FlutePart() {
  Track track(LoopSeconds + RingOutSeconds);
  float start = 0;
  for (const Step& step : Melody) {
    if (step.Note != Rest) {
      // Attack and hold together last 0.7 of the written length, with the release on top. A
      // half-beat note holds for 0.35 * Beat - 0.07 seconds, so Beat must be at least 0.2.
      track.Add(start, Tone{.Voice = Flute,
                            .Hertz = NoteHertz(static_cast<float>(step.Note)),
                            .Level = track.Between(0.85f, 1),
                            .Shape = {0.07f, step.Beats * Beat * 0.7f - 0.07f, 0.3f + step.Beats * 0.3f},
                            .Vibrato = step.Beats > 1 ? 0.004f : 0.0015f});
    }
    start += step.Beats * Beat;
  }
  return track;
}

Track HarpPart() {
  Track track(LoopSeconds + RingOutSeconds);
  for (std::size_t bar = 0; bar < std::size(Bars); ++bar) {
    const Chord chord = Bars[bar];
    const std::array<float, 8> figure = {0, 7, 12, 12 + chord.Third, 19, 12 + chord.Third, 12, 7};
    for (std::size_t i = 0; i < figure.size(); ++i) {
      // The random shift only delays a note, so the first start cannot be negative.
      const float start = BarStart(bar) + static_cast<float>(i) * Beat / 2 + track.Between(0, 0.012f);
      track.Add(start, Tone{.Voice = Harp,
                            .Hertz = NoteHertz(chord.Root + figure[i]),
                            .Level = (i % 2 == 0 ? 1 : 0.7f) * track.Between(0.85f, 1),
                            .Shape = {0.005f, 0, 1.6f}});
    }
  }
  return track;
}

Track StringsPart() {
  Track track(LoopSeconds + RingOutSeconds);
  for (std::size_t bar = 0; bar < std::size(Bars); ++bar) {
    for (const float interval : {0.0f, Bars[bar].Third, 7.0f}) {
      // Folded into one octave, so that the voices move by small steps from chord to chord.
      float note = Bars[bar].Root + interval;
      while (note < 57) note += 12;
      // Notes land between 57 and 68: the 43, 47, 50 of G become 67, 59, 62.
      track.Add(BarStart(bar), Tone{.Voice = Strings, .Hertz = NoteHertz(note), .Shape = {0.8f, 1.8f, 1.4f}});
    }
  }
  return track;
}

Track BassPart() {
  Track track(LoopSeconds + RingOutSeconds);
  for (std::size_t bar = 0; bar < std::size(Bars); ++bar) {
    // Roots from 50 up drop an octave, keeping roots within 38 to 47: D becomes 38, G stays 43.
    const float root = Bars[bar].Root - (Bars[bar].Root >= D.Root ? 12 : 0);
    track.Add(BarStart(bar), Tone{.Voice = Flute, .Hertz = NoteHertz(root), .Shape = {0.02f, 0.4f, 1.8f}});
    track.Add(BarStart(bar) + 2 * Beat,
              Tone{.Voice = Flute, .Hertz = NoteHertz(root + 7), .Level = 0.6f, .Shape = {0.02f, 0.3f, 1.3f}});
  }
  return track;
}

}

std::vector<Track> Theme() {
  const Track flute = FlutePart(), harp = HarpPart(), strings = StringsPart(), bass = BassPart();
  std::vector<Track> channels;
  for (const float side : {-1.0f, 1.0f}) {
    Track& channel = channels.emplace_back(LoopSeconds + RingOutSeconds);
    // The flute gets 0.42 on the left and 0.58 on the right; the harp leans the other way.
    channel.Mix(flute, 0.5f + 0.08f * side);
    channel.Mix(harp, 0.42f - 0.12f * side);
    channel.Mix(strings, 0.08f + 0.015f * side);
    channel.Reverberate(0.4f, 1.7f + 0.06f * side);
    // Mixed in after the echo, so the bass stays dry, but before CloseLoop, so its ring-out wraps
    // too.
    channel.Mix(bass, 0.42f);
    channel.CloseLoop(LoopSeconds);
  }
  // The louder peak sets one factor for both channels, which preserves their balance. CloseLoop
  // can raise peaks, so measuring comes after it.
  const float peak = std::max(channels[0].Peak(), channels[1].Peak());
  for (Track& channel : channels) channel.Amplify(ThemePeak / peak);
  return channels;
}

}
