#pragma once

#include <vector>

#include "battle/ui/ui.h"
#include "frame/debug_game/debug_game.h"
#include "frame/mediators/mediators.h"
#include "platform/core/container.h"
#include "platform/core/ordered_map.h"

namespace Game::UI {

inline namespace Views {

struct UiGameCanvasParts {
  Platform::Canvas& Canvas;
  /// The windows go under this.
  SceneObject& ParentTransform;
};

/// The canvas that most of the battle's windows lie on.
class UiGameCanvasView final : public View<UiGameCanvasParts> {
 public:
  using View::View;
};

}

inline namespace Settings {

struct BaseGameWindowsSettings {
  /// The windows that show when the battle starts.
  std::vector<EUIGameWindow> BaseElements;
};

}

inline namespace Controllers {

/// Knows every window of the scene by its identifier. At start-up it puts them in their places and in order.
class UIGameManager final : public IUIGameManager, public Common::Mediators::IInitialize {
 public:
  UIGameManager(const All<IUIGameWindow>& windows, UiGameCanvasView& gameCanvas,
                const BaseGameWindowsSettings& baseWindows, const Common::DebugGame::DebugSettings& debug);

  void Initialize() override;

  void ShowWindow(EUIGameWindow window) override;
  void HideWindow(EUIGameWindow window) override;
  bool IsWindowShown(EUIGameWindow window) const override;

 private:
  bool ShowsAtStart(EUIGameWindow window) const;

  OrderedMap<EUIGameWindow, IUIGameWindow*> _windows;
  UiGameCanvasView& _gameCanvas;
  const BaseGameWindowsSettings& _baseWindows;
  const Common::DebugGame::DebugSettings& _debug;
};

}

}
