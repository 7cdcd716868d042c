/*
 * Declares the builders of the energy and ticket refill windows, each of which returns its view.
 */
#pragma once

#include "hub/energy_recovery/energy_recovery_canvas_view.h"
#include "hub/ticket_recovery/ticket_recovery_view.h"

namespace Content {

Meta::EnergyRecovery::EnergyRecoveryCanvasView& EnergyRefillWindow(SceneObject& root);
Meta::TicketRecovery::TicketRecoveryView& TicketRefillWindow(SceneObject& root);

}
