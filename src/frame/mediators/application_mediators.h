#pragma once

#include "frame/mediators/mediators.h"
#include "platform/core/container.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace Common::Mediators {
inline namespace Views {

/// Hears the application go to the background and come back.
class PauseMediatorView final : public Component {
 public:
  explicit PauseMediatorView(SceneObject& object);

  Event<bool> OnAppPause;

 private:
  Subscription _paused;
};

/// Hears the application quit.
class QuitMediatorView final : public Component {
 public:
  explicit QuitMediatorView(SceneObject& object);

  Event<> OnAppQuit;

 private:
  Subscription _quitting;
};

}
inline namespace Controllers {

/// Tells every pause listener.
class PauseMediator final : public IPauseMediator {
 public:
  PauseMediator(PauseMediatorView& view, const All<IPauseListener>& listeners);

 private:
  Subscription _paused;
};

/// Tells every quit listener.
class QuitMediator final : public IQuitMediator {
 public:
  QuitMediator(QuitMediatorView& view, const All<IQuitListener>& listeners);

 private:
  Subscription _quitting;
};

}
}
