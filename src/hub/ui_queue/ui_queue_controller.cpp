/*
 * Gives waiting producers their turns while no handler reports an open pop-up. Turns enter
 * `_waiting` through `Announce` or, when due before the start, through `Initialize`, and they
 * leave it in `OpenNext`. A closing pop-up leads to `Advance`, which tells the listeners before it
 * opens the next.
 */
#include "hub/ui_queue/ui_queue_controller.h"

#include <algorithm>
#include <utility>

namespace Meta::UiQueue::inline Controllers {

using Common::UiQueue::IWindowQueue;

UiQueueController::UiQueueController(const All<IWindowQueue>& producers,
                                     const All<IWindowQueueCloseHandler>& closeHandlers)
    : _producers(producers), _closeHandlers(closeHandlers) {
  for (IWindowQueue* producer : producers) {
    _subscriptions += producer->OnAddChange.Subscribe([this](IWindowQueue& announced) { Announce(announced); });
  }
  for (IWindowQueueCloseHandler* handler : closeHandlers) {
    _subscriptions += handler->OnClose.Subscribe([this] { Advance(); });
  }
}

void UiQueueController::Initialize() {
  const auto announcedEarly = std::exchange(_waiting, {});
  for (IWindowQueue* producer : _producers) {
    const int announced = static_cast<int>(std::ranges::count(announcedEarly, producer));
    // The larger number is taken, not the sum, so a turn both pending and announced counts once: 2
    // pending and 1 announced give 2 turns.
    _waiting.insert(_waiting.end(), std::max(producer->TakePendingTurns(), announced), producer);
  }
  _isInitialized = true;
  Advance();
}

void UiQueueController::Announce(IWindowQueue& producer) {
  _waiting.push_back(&producer);
  // Until the start-up is over, the windows are not ready to be shown.
  if (!_isInitialized) return;
  // Stable, so producers of equal priority keep the order of their announcements.
  std::ranges::stable_sort(_waiting,
                           [](const IWindowQueue* a, const IWindowQueue* b) { return a->Priority() > b->Priority(); });
  OpenNext();
}

void UiQueueController::Advance() {
  if (IsPopupOpen()) return;
  const bool wereWaiting = !_waiting.empty();
  OnCloseWindow.Raise(wereWaiting);
  OpenNext();
  // Listeners have just heard that others were waiting. If none of those turns opened a pop-up, no
  // closing will follow to correct that.
  if (wereWaiting && !IsPopupOpen()) OnCloseWindow.Raise(false);
}

// A turn may open nothing, as when its offer has expired meanwhile.
void UiQueueController::OpenNext() {
  while (!_waiting.empty() && !IsPopupOpen()) {
    IWindowQueue* producer = _waiting.front();
    // Removed before `Execute`, which may announce or close something and so enter the queue
    // again.
    _waiting.pop_front();
    producer->Execute();
  }
}

bool UiQueueController::IsPopupOpen() const {
  return std::ranges::any_of(_closeHandlers,
                             [](const IWindowQueueCloseHandler* handler) { return handler->IsOpened(); });
}

}
