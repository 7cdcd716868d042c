/*
 * Declares three functions that take a scene root and return the title, licence and loading views.
 */
#pragma once

#include "frame/loading_screen/loading_screen_view.h"
#include "frame/preloader/preloader_views.h"

namespace Content {

Preloader::StartGame::StartGameView& TitleScreen(SceneObject& root);
Preloader::StartGame::LicenseView& LicenseLine(SceneObject& root);
Common::LoadingScreen::LoadingScreenView& LoadingOverlay(SceneObject& root);

}
