#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/game_files.h"
#include "platform/scene/audio.h"

/// A clip as the build has written it: its samples from -1 to 1 with the channels interleaved, and how many channels.
struct ClipSamples {
  std::vector<float> Samples;
  int Channels = 0;
};

inline ClipSamples ReadClip(const AudioClip& clip) {
  constexpr std::size_t HeaderBytes = 44;
  constexpr std::size_t ChannelsByte = 22;
  const std::string bytes = GameFiles::BesideProgram().Read(clip.File);
  std::vector<std::int16_t> stored((bytes.size() - HeaderBytes) / 2);
  std::memcpy(stored.data(), bytes.data() + HeaderBytes, stored.size() * 2);
  ClipSamples read{.Samples = std::vector<float>(stored.begin(), stored.end()), .Channels = bytes.at(ChannelsByte)};
  for (float& sample : read.Samples) sample /= 32768;
  return read;
}
