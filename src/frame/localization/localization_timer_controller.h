#pragma once

#include "frame/localization/key_builders.h"

namespace Common::Localization::inline Controllers {

/// Words the time left: in days while that is long, then as hours, minutes and seconds.
class LocalizationTimerController final : public ILocalizationTimer, public KeyBuilder {
 public:
  using KeyBuilder::KeyBuilder;
  std::string GetTimer(TimeSpan timeSpan, bool hasZeroValue) const override;

 private:
  std::string Amount(int number, std::string_view unitKey) const;
};

}
