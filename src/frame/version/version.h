#pragma once

#include <string>

#include "platform/core/interface.h"

namespace Common::Version::inline Interfaces {

struct IApplicationVersionController : Interface {
  virtual const std::string& AppVersion() const = 0;
  /// Whether a dotted version number is later than the application's. One that cannot be read is not.
  virtual bool CheckVersionGreat(const std::string& version) const = 0;
};

}
