/*
 * Numbers tracked objects from 1 up, as an empty handle counts as 0, and reports use of dead
 * handles.
 */
#include "platform/core/handle.h"

#include <stdexcept>

#include "platform/core/type_info.h"

inline namespace Platform {

Tracked::Tracked() {
  static std::uint64_t lastSerial = 0;
  _life = std::make_shared<Life>(Life{++lastSerial});
}

void ThrowDeadHandle(const std::type_info& type) {
  throw std::logic_error("Use of a missing or destroyed " + TypeName(type));
}

}
