#pragma once

#include "hub/review/store_review_controller.h"
#include "platform/core/container.h"

namespace Meta::Review::inline Installers {

struct StoreReviewInstaller {
  void Install(Container& container) const { container.Bind<StoreReviewController>(); }
};

}
