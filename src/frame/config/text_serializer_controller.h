#pragma once

#include "frame/config/config.h"

namespace Common::Config::inline Controllers {

/// Turns a failed conversion into a flag, and logs where the text went wrong.
class TextSerializerController final : public ITextSerializer {
 private:
  bool Fails(const Action& conversion) const override;
};

}
