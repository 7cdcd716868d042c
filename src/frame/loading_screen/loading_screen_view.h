#pragma once

#include <optional>

#include "platform/core/event.h"
#include "platform/ui/canvas_group.h"

namespace Common::LoadingScreen::inline Views {

/// The full-screen fade behind which scenes change. It lasts the whole game, fades on unscaled time and blocks input
/// from the start of a fade-in to the end of a fade-out. A new fade drops the end actions of the one it replaces.
class LoadingScreenView final : public Component {
 public:
  LoadingScreenView(SceneObject& object, CanvasGroup& canvasGroup);

  bool IsShowed() const { return _canvasGroup.Alpha() >= 1; }

  void Show(Action onDone, float duration);
  void Hide(Action onDone, float duration);
  void Hide();

 private:
  void StartFade(float from, float to, Action onDone, float duration);
  void Update() override;
  void EndFade();

  CanvasGroup& _canvasGroup;
  std::optional<float> _targetValue;
  float _startValue = 0;
  float _normalizedTime = 0;
  float _duration = 0;
  Action _onDone;
  Action _onHide;
  Subscription _unloading;
};

}
