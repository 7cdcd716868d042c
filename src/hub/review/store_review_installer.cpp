/*
 * Binds the store review controller, which subscribes to the queue on construction.
 */
#include "hub/review/store_review_installer.h"

#include "hub/review/store_review_controller.h"

namespace Meta::Review::inline Installers {

void StoreReviewInstaller::Install(Container& container) const { container.Bind<StoreReviewController>(); }

}
