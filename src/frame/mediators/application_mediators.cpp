/*
 * Passes the scene's pause and quit events on in two hops: the components raise them again as
 * their own events, and the mediators call the listeners one after another.
 */
#include "frame/mediators/application_mediators.h"

#include "platform/scene/scene.h"

namespace Common::Mediators {

PauseMediatorView::PauseMediatorView(SceneObject& object)
    : Component(object),
      _paused(object.Scene().OnApplicationPause.Subscribe([this](bool isPaused) { OnAppPause.Raise(isPaused); })) {}

QuitMediatorView::QuitMediatorView(SceneObject& object)
    : Component(object), _quitting(object.Scene().OnApplicationQuit.Subscribe([this] { OnAppQuit.Raise(); })) {}

// The callback keeps its own copy of the list, as the constructor's argument may be gone when the
// event comes. The listeners are only pointed to and must still exist then.
PauseMediator::PauseMediator(PauseMediatorView& view, const All<IPauseListener>& listeners)
    : _paused(view.OnAppPause.Subscribe([listeners](bool isPaused) {
        for (IPauseListener* listener : listeners) listener->OnApplicationPause(isPaused);
      })) {}

QuitMediator::QuitMediator(QuitMediatorView& view, const All<IQuitListener>& listeners)
    : _quitting(view.OnAppQuit.Subscribe([listeners] {
        for (IQuitListener* listener : listeners) listener->OnApplicationQuit();
      })) {}

}
