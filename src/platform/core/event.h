#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/interface.h"

inline namespace Platform {

/// One listener of an event. It is shared, so that a listener can end or lose its event while it runs.
struct EventSlot {
  bool IsLive = true;
};

/// Keeps a listener subscribed for as long as it exists. It may outlive the event.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<EventSlot> slot) : _slot(std::move(slot)) {}
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept;
  ~Subscription() { End(); }

  void End();

 private:
  std::weak_ptr<EventSlot> _slot;
};

/// All the subscriptions of one owner.
class Subscriptions {
 public:
  void operator+=(Subscription subscription);
  void Clear() { _subscriptions.clear(); }

 private:
  std::vector<Subscription> _subscriptions;
};

/// The part of an event that does not depend on its arguments.
class EventBase {
 public:
  EventBase() = default;
  EventBase(const EventBase&) = delete;
  EventBase& operator=(const EventBase&) = delete;
  ~EventBase() { Clear(); }

  bool HasListeners() const;
  /// Drops every listener.
  void Clear();

 protected:
  using Slots = std::vector<std::shared_ptr<EventSlot>>;

  void Add(std::shared_ptr<EventSlot> slot);

  /// Replaced, never changed, so that a raise can walk the list it began with.
  std::shared_ptr<const Slots> _slots;
};

/// A synchronous, re-entrant event. Listeners are called in the order they subscribed; one added during a raise is
/// not called by it, and one whose subscription has ended is skipped.
template <class... Arguments>
class Event : public EventBase {
 public:
  using Listener = std::function<void(Arguments...)>;

  Subscription Subscribe(Listener listener) {
    const auto slot = std::make_shared<Slot>(std::move(listener));
    Add(slot);
    return Subscription(slot);
  }

  /// Adds a listener that stays until the event is cleared or destroyed: only for one that cannot die before the event.
  void AddListener(Listener listener) { Add(std::make_shared<Slot>(std::move(listener))); }

  void Raise(Arguments... arguments) const {
    const std::shared_ptr<const Slots> slots = _slots;
    if (!slots) return;
    for (const auto& slot : *slots) {
      if (slot->IsLive) static_cast<Slot&>(*slot).Call(arguments...);
    }
  }

 private:
  struct Slot : EventSlot {
    explicit Slot(Listener listener) : Call(std::move(listener)) {}
    Listener Call;
  };
};

}
