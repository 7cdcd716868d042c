/*
 * Ends listeners by marking their shared slots dead, so that a raise already walking the list
 * skips them.
 */
#include "platform/core/event.h"

#include <algorithm>

inline namespace Platform {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    // The listener held so far must end first, or it would stay live with nothing left to end it.
    End();
    _slot = std::move(other._slot);
  }
  return *this;
}

void Subscription::End() {
  if (const auto slot = _slot.lock()) slot->IsLive = false;
  _slot.reset();
}

void Subscriptions::operator+=(Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }

bool EventBase::HasListeners() const {
  return _slots && std::ranges::any_of(*_slots, [](const auto& slot) { return slot->IsLive; });
}

void EventBase::Clear() {
  if (!_slots) return;
  for (const auto& slot : *_slots) slot->IsLive = false;
  _slots.reset();
}

void EventBase::Add(std::shared_ptr<EventSlot> slot) {
  // Live slots are copied to a new list, which leaves ended ones behind.
  auto slots = std::make_shared<Slots>();
  if (_slots) {
    for (const auto& kept : *_slots) {
      if (kept->IsLive) slots->push_back(kept);
    }
  }
  slots->push_back(std::move(slot));
  _slots = std::move(slots);
}

}
