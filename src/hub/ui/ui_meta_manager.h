#pragma once

#include <vector>

#include "frame/debug_game/debug_game.h"
#include "frame/mediators/mediators.h"
#include "frame/sound/sound.h"
#include "hub/ui/ui.h"
#include "platform/core/container.h"
#include "platform/core/ordered_map.h"

namespace Meta::UI {

inline namespace Views {

struct UIMetaCanvasParts {
  Platform::Canvas& Canvas;
  /// The windows go under this.
  SceneObject& Parent;
};

/// The canvas behind the hero's model.
class UIMetaBackCanvasView final : public View<UIMetaCanvasParts> {
 public:
  using View::View;
};

/// The canvas in front of the hero's model.
class UIMetaFrontCanvasView final : public View<UIMetaCanvasParts> {
 public:
  using View::View;
};

}

inline namespace Settings {

struct BaseMetaWindowsSettings {
  /// The windows that show when the hub opens.
  std::vector<EUIMetaWindow> EuiMetaWindows;
};

}

inline namespace Controllers {

/// Knows every window of the hub by its identifier. At start-up it puts them on their canvases and in order.
class UIMetaManager final : public IUIMetaManager, public Common::Mediators::IInitialize {
 public:
  UIMetaManager(const All<IUIMetaWindow>& windows, UIMetaBackCanvasView& backCanvas, UIMetaFrontCanvasView& frontCanvas,
                const Common::DebugGame::DebugSettings& debug, const BaseMetaWindowsSettings& baseWindows,
                Common::Sound::ISoundController& sound);

  void Initialize() override;

  void ChangeWindow(EUIMetaWindow from, EUIMetaWindow to) override;
  void ShowPanel(EUIMetaWindow window) override;
  void HidePanel(EUIMetaWindow window) override;
  bool IsWindowShown(EUIMetaWindow window) const override;

 private:
  bool ShowsAtStart(EUIMetaWindow window) const;
  void SetShown(EUIMetaWindow window, bool isShown) { _windows.At(window)->Transform().SetActive(isShown); }

  OrderedMap<EUIMetaWindow, IUIMetaWindow*> _windows;
  UIMetaBackCanvasView& _backCanvas;
  UIMetaFrontCanvasView& _frontCanvas;
  const Common::DebugGame::DebugSettings& _debug;
  const BaseMetaWindowsSettings& _baseWindows;
  Common::Sound::ISoundController& _sound;
  /// All that have been shown since the last change of screen, hidden again or not.
  std::vector<EUIMetaWindow> _panels;
  int _openedPanelsCount = 0;
};

}

}
