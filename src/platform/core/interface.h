#pragma once

#include <functional>

inline namespace Platform {

using Action = std::function<void()>;

/// The base of every interface: services have an identity, so they are never copied.
struct Interface {
  Interface() = default;
  Interface(const Interface&) = delete;
  Interface& operator=(const Interface&) = delete;
  virtual ~Interface() = default;
};

/// Calls a one-shot callback, if there is one. It is taken out first, so it may store its own successor.
inline void CallOnce(Action& callback) {
  Action taken;
  taken.swap(callback);
  if (taken) taken();
}

}
