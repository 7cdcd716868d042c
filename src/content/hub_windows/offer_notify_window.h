/*
 * Declares the builder of the offer announcement, which returns its canvas view.
 */
#pragma once

#include "hub/equipment/offer_notify/offer_notify_canvas_view.h"

namespace Content {

Meta::OfferNotify::OfferNotifyCanvasView& OfferNotifyWindow(SceneObject& root);

}
