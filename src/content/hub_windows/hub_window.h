#pragma once

#include "content/kit/kit.h"
#include "hub/ui/meta_window_view.h"
#include "hub/ui/ui_meta_manager.h"

namespace Content {

/// The tab bar covers this much of the bottom of every screen, and its chosen tab `TabRise` more.
inline constexpr float TabBarHeight = 176;
inline constexpr float TabRise = 32;

/// Makes the fresh object of a template a hub window: named by its identifier, filling the screen, and with a canvas of
/// its own in its place among the others.
Meta::UI::WindowPlacement HubWindow(SceneObject& root, Meta::UI::EUIMetaWindow window);

Meta::UI::UIMetaBackCanvasView& HubBackCanvas(SceneObject& root);
Meta::UI::UIMetaFrontCanvasView& HubFrontCanvas(SceneObject& root);
Meta::UI::BaseMetaWindowsSettings BaseHubWindows();

}
