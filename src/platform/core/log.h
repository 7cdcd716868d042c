#pragma once

#include <exception>
#include <string_view>

#include "platform/core/event.h"

inline namespace Platform {

enum class ELogLevel { Info, Warning, Error };

/// The game's log. Whoever runs the game listens to `OnMessage` and decides where the lines go.
namespace Log {

Event<ELogLevel, std::string_view>& OnMessage();

inline void Info(std::string_view message) { OnMessage().Raise(ELogLevel::Info, message); }
/// Something is wrong outside the game, such as a damaged save, and the game has coped.
inline void Warning(std::string_view message) { OnMessage().Raise(ELogLevel::Warning, message); }
/// Something that should not happen. It fails a test or a playtest.
inline void Error(std::string_view message) { OnMessage().Raise(ELogLevel::Error, message); }

}

/// Runs a callback of the game; an exception that leaves it is logged and goes no further.
template <class Callback>
void Guarded(const Callback& callback) {
  try {
    callback();
  } catch (const std::exception& failure) {
    Log::Error(failure.what());
  }
}

}
