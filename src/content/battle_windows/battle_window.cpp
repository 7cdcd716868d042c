#include "content/battle_windows/battle_window.h"

#include "content/kit/kit.h"
#include "frame/screen/safe_area_view.h"
#include "platform/core/lists.h"

namespace Content {

using Game::UI::EUIGameWindow;

namespace {

/// The attack button must lie under everything, and whatever stops time over the speed toggle, which would restart it.
std::vector<EUIGameWindow> WindowsBackToFront() {
  using enum EUIGameWindow;
  return {// The field and what floats over it.
          Attack, DamageScreen, ItemLabel, HealthBar, DamageText,
          // The controls around it.
          PlayerBars, Skills, StatusEffects, Toggle, PortalButtons, RewardButtons, WaveInfo, WaveNotify, PauseButton,
          HeroInfoButton, DebugButton,
          // The windows that cover it.
          Pause, Settings, Respawn, Shop, Result,
          // A result that comes while the hero window is open waits behind its backdrop.
          HeroInfoBackground, HeroInfo, ItemInfo, SkillInfo, LootBoxInfo, Debug, FPS};
}

/// The hero window's model stands in front of the game canvas, so that window and what opens over it stay off it.
bool LiesOnGameCanvas(EUIGameWindow window) {
  using enum EUIGameWindow;
  return window != HeroInfoBackground && window != HeroInfo && window != ItemInfo && window != SkillInfo &&
         window != LootBoxInfo && window != FPS;
}

}

Game::UI::WindowPlacement BattleWindow(SceneObject& root, EUIGameWindow window) {
  const int order = IndexOf(WindowsBackToFront(), window) + 1;
  return {window, &*Kit::WindowRoot(root, EnumName(window), order), order, LiesOnGameCanvas(window)};
}

Game::UI::UiGameCanvasView& GameCanvas(SceneObject& root) {
  Canvas& canvas = Kit::WindowRoot(root, "GameCanvas");
  SceneObject& safeArea = Kit::Attach<Common::SafeArea::SafeAreaView>(Kit::Area(root, "SafeArea"));
  return root.Add<Game::UI::UiGameCanvasView>(Game::UI::UiGameCanvasParts{canvas, safeArea});
}

Game::UI::BaseGameWindowsSettings BaseBattleWindows() {
  using enum EUIGameWindow;
  return {{Attack, DamageScreen, ItemLabel, DamageText, WaveInfo, WaveNotify, PauseButton, HeroInfoButton, DebugButton,
           FPS}};
}

}
