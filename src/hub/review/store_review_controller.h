#pragma once

#include "frame/currency/currency.h"
#include "frame/data_providers/game_data.h"
#include "frame/routine_manager/routine_manager_controller.h"
#include "hub/ui_queue/ui_queue.h"
#include "platform/core/outside_services.h"
#include "platform/core/preferences.h"

namespace Meta::Review {

inline namespace Interfaces {

struct IReviewController : Interface {};

}

inline namespace Controllers {

/// Asks for a store review when a seasoned player has no more pop-ups to see, until one prompt has been launched.
class StoreReviewController final : public IReviewController {
 public:
  StoreReviewController(const Common::Currency::ICurrencyStorage& currencies,
                        Common::RoutineManager::RoutineManagerController& routines, UiQueue::IUiQueue& queue,
                        const Common::DataProviders::IReviewDataProvider& terms, IReviewService& service,
                        IPreferences& preferences);

 private:
  Routine AskForReview();

  IReviewService& _service;
  IPreferences& _preferences;
  RoutineHandle _asking;
  Subscription _queueMoved;
};

}

}
