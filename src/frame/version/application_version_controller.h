#pragma once

#include "frame/version/version.h"
#include "platform/core/device_info.h"

namespace Common::Version::inline Controllers {

/// Knows the version of this build and compares others with it.
class ApplicationVersionController final : public IApplicationVersionController {
 public:
  explicit ApplicationVersionController(const DeviceInfo& device) : _device(device) {}

  const std::string& AppVersion() const override { return _device.AppVersion; }
  bool CheckVersionGreat(const std::string& version) const override;

 private:
  const DeviceInfo& _device;
};

}
