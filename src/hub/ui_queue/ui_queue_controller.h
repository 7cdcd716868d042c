#pragma once

#include <deque>

#include "frame/mediators/mediators.h"
#include "frame/ui_queue/ui_queue.h"
#include "hub/ui_queue/ui_queue.h"
#include "platform/core/container.h"

namespace Meta::UiQueue::inline Controllers {

/// Gives the producers of pop-ups their turns, each when no other pop-up is open.
class UiQueueController final : public IUiQueue, public Common::Mediators::IInitialize {
 public:
  UiQueueController(const All<Common::UiQueue::IWindowQueue>& producers,
                    const All<IWindowQueueCloseHandler>& closeHandlers);

  /// What became due while the hub was away is shown in the order of its producers, whatever their priorities.
  void Initialize() override;

 private:
  void Announce(Common::UiQueue::IWindowQueue& producer);
  void Advance();
  void OpenNext();
  bool IsPopupOpen() const;

  std::vector<Common::UiQueue::IWindowQueue*> _producers;
  std::vector<IWindowQueueCloseHandler*> _closeHandlers;
  /// A producer stands here once for each turn that it is owed.
  std::deque<Common::UiQueue::IWindowQueue*> _waiting;
  bool _isInitialized = false;
  Subscriptions _subscriptions;
};

}
