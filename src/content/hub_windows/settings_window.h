/*
 * Declares the builder of the hub's settings window, which returns its view.
 */
#pragma once

#include "hub/settings/meta_settings.h"

namespace Content {

Meta::Settings::MetaSettingsCanvasView& HubSettingsWindow(SceneObject& root);

}
