/*
 * Runs coroutines that wait for time or frames to pass. A run owns its root routine and resumes
 * the innermost one: awaiting another routine moves Current down to it, and its end moves Current
 * back to the caller. A wait only records when the run is due and suspends, which returns control
 * to Step. ResumeRoutines steps the runs that are due, then drops those that are over.
 */
#include "platform/core/routine.h"

#include "platform/core/log.h"

inline namespace Platform {

/// One started routine and what it waits for.
struct RoutineRun {
  RoutineRun(const Time& time, Routine routine) : Clock(time), Root(std::move(routine)), Current(Root._frame) {
    Current.promise().Run = this;
  }

  void Wait(float seconds, bool isScaled) {
    // Keeps a wait of a whole number of frames from lasting one frame longer through rounding.
    constexpr double Tolerance = 1e-5;
    // Set before Now is called, which picks its clock by this flag.
    IsScaled = isScaled;
    WakeTime = Now() + seconds - Tolerance;
    WaitFrame = Clock.Frame();
  }

  double Now() const { return IsScaled ? Clock.Now() : Clock.UnscaledNow(); }
  // The frame test makes a wait of 0, which is what NextFrame becomes, last until a later frame.
  bool IsDue() const { return !IsOver && Clock.Frame() > WaitFrame && Now() >= WakeTime; }

  void Step() {
    IsStepping = true;
    Current.resume();
    IsStepping = false;
    // Copied before Stop, which may destroy the frame that holds it.
    const std::exception_ptr failure = Root._frame.promise().Failure;
    if (IsOver || Root._frame.done()) Stop();
    if (failure) Guarded([&] { std::rethrow_exception(failure); });
  }

  /// A routine that is stopped in the middle of a step runs on to its next wait, and is released there.
  void Stop() {
    IsOver = true;
    if (!IsStepping) Root.Release();
  }

  const Time& Clock;
  Routine Root;
  // Must be declared after Root, from whose frame it is initialised.
  Routine::Frame Current;
  double WakeTime = 0;
  std::uint64_t WaitFrame = 0;
  bool IsScaled = true;
  bool IsStepping = false;
  bool IsOver = false;
};

std::coroutine_handle<> Routine::promise_type::Return::await_suspend(Frame frame) noexcept {
  const promise_type& promise = frame.promise();
  // With no caller this is the root, and control falls back to Step. A stopped run does not go on
  // to the caller either.
  if (!promise.Caller || promise.Run->IsOver) return std::noop_coroutine();
  return promise.Run->Current = promise.Caller;
}

std::coroutine_handle<> Routine::promise_type::Call::await_suspend(Frame caller) noexcept {
  RoutineRun* run = caller.promise().Run;
  if (run->IsOver) return std::noop_coroutine();
  Callee.promise().Run = run;
  Callee.promise().Caller = caller;
  return run->Current = Callee;
}

void Routine::promise_type::Call::await_resume() const {
  // Rethrown inside the awaiting routine, which may catch it; otherwise it climbs on, up to the
  // root's Failure.
  if (Callee.promise().Failure) std::rethrow_exception(Callee.promise().Failure);
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
  Run->Wait(wait.Value, true);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds wait) {
  Run->Wait(wait.Value, false);
  return {};
}

void Routine::Release() {
  // Emptied first, so that the destructor finds nothing left to destroy after a Stop.
  if (const Frame frame = std::exchange(_frame, nullptr)) frame.destroy();
}

Routine CallAfter(Seconds wait, Action action) {
  co_await wait;
  CallOnce(action);
}

Routine CallAfter(RealSeconds wait, Action action) {
  co_await wait;
  CallOnce(action);
}

bool RoutineHandle::IsRunning() const {
  const auto run = _run.lock();
  return run && !run->IsOver;
}

void RoutineHandle::Stop() {
  if (const auto run = std::exchange(_run, {}).lock()) run->Stop();
}

RoutineHandle RoutineRunner::StartRoutine(Routine routine) {
  RoutineHandle handle;
  StartRoutine(handle, std::move(routine));
  return handle;
}

void RoutineRunner::StartRoutine(RoutineHandle& handle, Routine routine) {
  const auto run = std::make_shared<RoutineRun>(_time, std::move(routine));
  _runs.push_back(run);
  handle._run = run;
  run->Step();
}

void RoutineRunner::StopAllRoutines() {
  // Walks a copy, since releasing a routine destroys its locals, whose destructors may start
  // others.
  for (const auto& run : std::vector(_runs)) run->Stop();
}

void RoutineRunner::ResumeRoutines() {
  // By index: a step may start further routines.
  for (std::size_t i = 0; i < _runs.size(); ++i) {
    if (_runs[i]->IsDue()) _runs[i]->Step();
  }
  // Erased only after the loop, so that the indices hold while it runs.
  std::erase_if(_runs, [](const auto& run) { return run->IsOver; });
}

}
