#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/frame_time.h"
#include "platform/core/interface.h"

inline namespace Platform {

/// What a routine can `co_await`, besides another routine.
struct NextFrame {};
struct Seconds {
  float Value;
};
struct RealSeconds {
  float Value;
};

struct RoutineRun;

/// A procedure that waits between its steps. It does nothing until a `RoutineRunner` starts it or another routine
/// awaits it. It outlives the call that made it, so it takes its arguments by value and is never a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    /// Hands control back to the routine that awaited this one.
    struct Return : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) noexcept;
    };
    /// Runs an awaited routine as a part of this one.
    struct Call : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame caller) noexcept;
      void await_resume() const;
      Frame Callee;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    Return final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Failure = std::current_exception(); }

    std::suspend_always await_transform(NextFrame) { return await_transform(Seconds{0}); }
    std::suspend_always await_transform(Seconds wait);
    std::suspend_always await_transform(RealSeconds wait);
    Call await_transform(const Routine& callee) { return {{}, callee._frame}; }

    RoutineRun* Run = nullptr;
    Frame Caller;
    std::exception_ptr Failure;
  };

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
  ~Routine() { Release(); }

 private:
  friend struct RoutineRun;

  explicit Routine(Frame frame) : _frame(frame) {}
  void Release();

  Frame _frame;
};

/// The commonest routine: waits, then calls the action if there is one.
Routine CallAfter(Seconds wait, Action action);
Routine CallAfter(RealSeconds wait, Action action);

/// Refers to a started routine. Stopping is safe at any time: from inside the routine, after its end, or with none.
class RoutineHandle {
 public:
  bool IsRunning() const;
  void Stop();

 private:
  friend class RoutineRunner;

  std::weak_ptr<RoutineRun> _run;
};

/// Runs routines: the first step inside the start call, later steps in later frames, in the order of their starts.
class RoutineRunner {
 public:
  explicit RoutineRunner(const Time& time) : _time(time) {}

  RoutineHandle StartRoutine(Routine routine);
  /// Sets `handle` before the first step, for a routine whose first step may already look at it.
  void StartRoutine(RoutineHandle& handle, Routine routine);
  void StopAllRoutines();
  void ResumeRoutines();

 private:
  const Time& _time;
  std::vector<std::shared_ptr<RoutineRun>> _runs;
};

}
