#include "content/preloader/preloader_screen.h"

#include "content/kit/kit.h"
#include "frame/screen/screen_sleep_view.h"

namespace Content {

Preloader::StartGame::StartGameView& TitleScreen(SceneObject& root) {
  Kit::WindowRoot(root, "Title");
  Kit::Backdrop(root);
  root.Add<Common::ScreenTimeout::ScreenSleepView>();
  return root.Add<Preloader::StartGame::StartGameView>();
}

Preloader::StartGame::LicenseView& LicenseLine(SceneObject& root) {
  Kit::WindowRoot(root, "License", 1);
  return root.Add<Preloader::StartGame::LicenseView>();
}

Common::LoadingScreen::LoadingScreenView& LoadingOverlay(SceneObject& root) {
  constexpr int AboveEveryWindow = 1000;
  Kit::WindowRoot(root, "LoadingScreen", AboveEveryWindow);
  Kit::Backdrop(root);
  CanvasGroup& group = root.Add<CanvasGroup>();
  group.SetAlpha(0);
  root.SetActive(false);
  return root.Add<Common::LoadingScreen::LoadingScreenView>(group);
}

}
