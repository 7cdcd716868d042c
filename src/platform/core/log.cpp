/*
 * Keeps the log's one event, built on the first call, so it is ready however early code logs.
 */
#include "platform/core/log.h"

inline namespace Platform {

Event<ELogLevel, std::string_view>& Log::OnMessage() {
  static Event<ELogLevel, std::string_view> event;
  return event;
}

}
