/*
 * Declares the container binding for the store review feature.
 */
#pragma once

#include "platform/core/container.h"

namespace Meta::Review::inline Installers {

struct StoreReviewInstaller {
  void Install(Container& container) const;
};

}
