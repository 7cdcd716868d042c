#include "frame/version/application_version_controller.h"

#include "platform/core/texts.h"

namespace Common::Version::inline Controllers {
namespace {

/// The numbers without trailing zeros, so that 1.2 and 1.2.0 are one version; none for an unreadable text.
std::vector<int> VersionNumbers(std::string_view version) {
  std::vector<int> numbers;
  for (const std::string_view piece : Split(version, '.')) {
    const std::optional<int> number = ParseInteger(piece);
    if (!number) return {};
    numbers.push_back(*number);
  }
  while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
  return numbers;
}

}

bool ApplicationVersionController::CheckVersionGreat(const std::string& version) const {
  return VersionNumbers(version) > VersionNumbers(AppVersion());
}

}
