/*
 * Checks which version strings count as greater than the device's 1.9.
 */
#include <gtest/gtest.h>

#include "frame/version/application_version_controller.h"

namespace {

TEST(ApplicationVersion, ComparesNumberByNumber) {
  const DeviceInfo device{.AppVersion = "1.9"};
  const Common::Version::ApplicationVersionController version(device);
  // As text "1.10" sorts before "1.9"; as numbers 10 beats 9.
  for (const char* later : {"1.10", "1.9.1", "2"}) EXPECT_TRUE(version.CheckVersionGreat(later)) << later;
  // "1.9.0" equals "1.9", and text that is no version is not greater.
  for (const char* other : {"1.9", "1.9.0", "1.8.99", "2.x", ""}) {
    EXPECT_FALSE(version.CheckVersionGreat(other)) << other;
  }
}

}
