#pragma once

#include "frame/mediators/mediators.h"
#include "frame/time_providers/time_providers.h"
#include "platform/core/event.h"
#include "platform/ui/text.h"

namespace Common::TimeProviders::inline Views {

/// A text that counts down to a wall-clock time in minutes and seconds. It runs only while its user keeps it in the
/// update mediator.
class DateTimeTimerView final : public Component, public Mediators::IUpdatable {
 public:
  DateTimeTimerView(SceneObject& object, Text& text) : Component(object), _text(text) {}

  Event<> OnStartTimer;
  /// Raised by `StopTimer`, and not when the countdown reaches zero by itself.
  Event<> OnEndTimer;

  bool IsEnable() const { return _isEnable; }
  /// The remaining time as of the last update; it keeps that value when the countdown stops.
  TimeSpan Delta() const { return _delta; }

  void SetupDateTime(const ITimeProvider& timeProvider) { _timeProvider = &timeProvider; }
  void StartTimer(DateTime endTime, Action onDone);
  void StopTimer();
  void Update(float deltaTime) override;

 private:
  using Component::Update;

  Text& _text;
  const ITimeProvider* _timeProvider = nullptr;
  bool _isEnable = false;
  Action _onDone;
  DateTime _requiredTime;
  TimeSpan _delta{0};
};

}
