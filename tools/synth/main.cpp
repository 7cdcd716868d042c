/*
 * Renders all sound effects and the theme and writes them as WAV files into the folder given on
 * the command line. Each take of a sound becomes a file with one channel, while the theme brings
 * its own set of channels. WriteWave gathers the whole file in memory before writing it. An error
 * is printed and ends the program with code 1.
 */
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "synth/sound_effects.h"
#include "synth/theme.h"

namespace {

/// Writes the channels as a 16-bit WAV file.
void WriteWave(const std::string& path, std::span<const Synth::Track> channels) {
  std::string bytes;
  const auto put = [&bytes](std::size_t value, int size) {
    // WAV numbers are stored lowest byte first: 300 in two bytes becomes 44, 1.
    for (int byte = 0; byte < size; ++byte) bytes += static_cast<char>(value >> (8 * byte));
  };
  // The first channel sets the length, so there must be at least one and the others must be no
  // shorter. A frame holds one two-byte sample per channel.
  const std::size_t frames = channels[0].Samples().size(), frameSize = 2 * channels.size();
  bytes += "RIFF";
  // The size counts all that follows this field: 36 more bytes of header and then the samples.
  put(36 + frames * frameSize, 4);
  bytes += "WAVEfmt ";
  put(16, 4);
  // Format 1 is plain uncompressed PCM.
  put(1, 2);
  put(channels.size(), 2);
  put(Synth::SampleRate, 4);
  put(Synth::SampleRate * frameSize, 4);
  put(frameSize, 2);
  put(16, 2);
  bytes += "data";
  put(frames * frameSize, 4);
  for (std::size_t frame = 0; frame < frames; ++frame) {
    for (const Synth::Track& channel : channels) {
      // Samples must lie between -1 and 1 to fit. A negative one is stored in two's complement: -1
      // becomes -32767, written as 32769. Channels alternate within each frame.
      put(static_cast<std::uint16_t>(std::lround(channel.Samples()[frame] * INT16_MAX)), 2);
    }
  }
  std::ofstream file(path, std::ios::binary);
  // Flushing here brings out write errors, such as a full disk, while they can still be reported.
  if (!(file << bytes).flush()) throw std::runtime_error("Cannot write " + path);
}

}

int main(int argc, char** argv) try {
  if (argc != 2) throw std::runtime_error("Usage: synth FOLDER");
  const std::string folder = std::string(argv[1]) + "/";
  for (const Content::SoundEntry& entry : Content::SoundList) {
    for (int take = 0; take < entry.Takes; ++take) {
      const Synth::Track track = Synth::SoundEffect(entry, take);
      WriteWave(folder + entry.FileName(take), {&track, 1});
    }
  }
  WriteWave(folder + Content::ThemeFileName, Synth::Theme());
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
