#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Synth {

inline constexpr int SampleRate = 44100;

/// One sine of a timbre. `Damping` is how much faster than the note it dies away, per second.
struct Partial {
  float Ratio;
  float Level;
  float Damping = 0;
};
using Timbre = std::span<const Partial>;

inline constexpr Partial Sine[] = {{1, 1}};
inline constexpr Partial Harp[] = {{1, 1}, {2, 0.45f, 2}, {3, 0.2f, 5}, {4, 0.1f, 9}, {5, 0.04f, 14}};
inline constexpr Partial Bell[] = {{1, 1}, {2, 0.3f, 3}, {3.01f, 0.16f, 7}, {4.2f, 0.08f, 14}};
inline constexpr Partial Wood[] = {{1, 1}, {2.76f, 0.3f, 50}, {4, 0.15f, 70}};
inline constexpr Partial Steel[] = {{1, 1}, {1.51f, 0.6f, 4}, {2.32f, 0.5f, 8}, {3.17f, 0.3f, 14}, {4.4f, 0.15f, 22}};
inline constexpr Partial Flute[] = {{1, 1}, {2, 0.22f}, {3, 0.1f, 1}, {4, 0.03f, 2}};
inline constexpr Partial Strings[] = {{1, 1}, {1.004f, 0.7f}, {2.003f, 0.35f}, {2.995f, 0.16f}};
inline constexpr Partial Brass[] = {{1, 1}, {2, 0.7f}, {3, 0.5f, 1}, {4, 0.3f, 2}, {5, 0.18f, 3}, {6, 0.1f, 4}};

/// Loudness over time: a rise, a plateau, then an exponential fall that is inaudible after `Release` seconds.
struct Envelope {
  float Attack = 0.004f;
  float Hold = 0;
  float Release = 0.3f;

  float Seconds() const { return Attack + Hold + Release; }
  float At(float time) const;
};

/// A pitched voice. It glides to `Bend` times its pitch over its length.
struct Tone {
  Timbre Voice = Sine;
  float Hertz = 440;
  float Bend = 1;
  float Level = 1;
  Envelope Shape;
  /// Depth as a fraction of the pitch.
  float Vibrato = 0;
  float VibratoHertz = 5.2f;
};

/// A band of noise. Its centre glides to `Bend` times `Hertz` over its length.
struct Noise {
  float Hertz = 1000;
  float Bend = 1;
  float Sharpness = 1;
  float Level = 1;
  Envelope Shape;
};

/// The notes of D major, the key of the music and of every tune among the effects. "s" is sharp.
// clang-format off
enum ENote {
  Rest = 0, B2 = 47, D3 = 50, Fs3 = 54, A3 = 57, B3 = 59,
  Cs4 = 61, D4 = 62, E4 = 64, Fs4 = 66, G4 = 67, A4 = 69, B4 = 71,
  Cs5 = 73, D5 = 74, E5 = 76, Fs5 = 78, G5 = 79, A5 = 81, B5 = 83, D6 = 86,
};
// clang-format on

/// The frequency of a note on the piano scale where 69 is the A above middle C.
float NoteHertz(float note);

/// One channel of sound of a fixed length, into which voices are mixed. The same seed gives the same samples.
class Track {
 public:
  explicit Track(float seconds, std::uint32_t seed = 0);

  void Add(float start, const Tone& tone);
  void Add(float start, const Noise& noise);
  void Mix(const Track& other, float level);
  /// Adds the echo of a room; two sizes that differ a little give the two sides of a stereo image.
  void Reverberate(float level, float size = 1);
  /// Cuts the track to `seconds` and lays what rang on beyond that over its start, so that it loops with no seam.
  void CloseLoop(float seconds);
  void FadeOut(float seconds);
  void Amplify(float factor);
  /// Rounds off what rises above four fifths of `ceiling`, so that nothing reaches it.
  void Limit(float ceiling);

  float Between(float low, float high);
  float Peak() const;
  /// The root mean square of the loudest tenth of a second, without the bass that small speakers do not play.
  float Loudness() const;
  const std::vector<float>& Samples() const { return _samples; }

 private:
  std::span<float> Stretch(float start, float seconds);

  std::vector<float> _samples;
  std::uint32_t _random;
};

}
