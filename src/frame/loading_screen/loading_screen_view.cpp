#include "frame/loading_screen/loading_screen_view.h"

#include "platform/core/numbers.h"
#include "platform/scene/scene.h"

namespace Common::LoadingScreen::inline Views {

LoadingScreenView::LoadingScreenView(SceneObject& object, CanvasGroup& canvasGroup)
    : Component(object),
      _canvasGroup(canvasGroup),
      // The end action belongs to a controller of the scene that is going.
      _unloading(object.Scene().OnUnload.Subscribe([this] { _onDone = nullptr; })) {
  object.KeepAcrossScenes();
  _canvasGroup.SetBlocksRaycasts(_canvasGroup.Alpha() > 0);
  UpdateEveryFrame();
}

void LoadingScreenView::Show(Action onDone, float duration) {
  StartFade(0, 1, std::move(onDone), duration);
  _canvasGroup.SetBlocksRaycasts(true);
  _onHide = nullptr;
}

void LoadingScreenView::Hide(Action onDone, float duration) {
  StartFade(1, 0, std::move(onDone), duration);
  _onHide = [this] {
    // The end action may have started the next fade, which keeps its block.
    if (!_targetValue) _canvasGroup.SetBlocksRaycasts(false);
  };
}

void LoadingScreenView::Hide() { Object().SetActive(false); }

void LoadingScreenView::StartFade(float from, float to, Action onDone, float duration) {
  _startValue = from;
  _targetValue = to;
  _duration = duration;
  _normalizedTime = 0;
  _onDone = std::move(onDone);
  _canvasGroup.SetAlpha(from);
  Object().SetActive(true);
}

void LoadingScreenView::Update() {
  if (!_targetValue) return;
  _normalizedTime += _duration > 0 ? Object().Scene().Time().UnscaledDeltaTime() / _duration : 1;
  _canvasGroup.SetAlpha(Lerp(_startValue, *_targetValue, _normalizedTime));
  if (_normalizedTime >= 1) EndFade();
}

void LoadingScreenView::EndFade() {
  Object().SetActive(*_targetValue == 1);
  _targetValue.reset();
  // Both are taken before either is called: the first may start a fade with end actions of its own.
  Action onDone = std::exchange(_onDone, nullptr);
  Action onHide = std::exchange(_onHide, nullptr);
  CallOnce(onDone);
  CallOnce(onHide);
}

}
