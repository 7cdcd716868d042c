/*
 * Waits for the pop-up queue to close its last window, then runs the review as a coroutine in two
 * steps: request the info, then launch with it. Each step polls a shared answer once a frame until
 * the service's callback fills it. The preference key is written only after a launch, so any other
 * outcome leaves a later queue close free to try again.
 */
#include "hub/review/store_review_controller.h"

#include <memory>
#include <optional>

namespace Meta::Review::inline Controllers {
namespace {

constexpr const char* ReviewedKey = "Review";

/// Shared with the service's callbacks, which may come after the hub has gone.
struct ReviewAnswers {
  // Apart from Info, because an empty Info is also an answer.
  bool IsRequestDone = false;
  std::optional<ReviewInfo> Info;
  // Empty until the callback comes; false means it came without a launch.
  std::optional<bool> WasLaunched;
};

}

StoreReviewController::StoreReviewController(const Common::Currency::ICurrencyStorage& currencies,
                                             Common::RoutineManager::RoutineManagerController& routines,
                                             UiQueue::IUiQueue& queue,
                                             const Common::DataProviders::IReviewDataProvider& terms,
                                             IReviewService& service, IPreferences& preferences)
    : _service(service), _preferences(preferences) {
  _queueMoved = queue.OnCloseWindow.Subscribe([this, &currencies, &routines, &terms](bool areMoreWaiting) {
    if (areMoreWaiting || _asking.IsRunning() || _preferences.HasKey(ReviewedKey)) return;
    if (currencies.GetCurrency(Common::Currency::ECurrencyType::Level) >= terms.ReviewLevel()) {
      routines.StartRoutine(_asking, AskForReview());
    }
  });
}

Routine StoreReviewController::AskForReview() {
  const auto answers = std::make_shared<ReviewAnswers>();
  _service.RequestReviewFlow([answers](std::optional<ReviewInfo> info) {
    answers->IsRequestDone = true;
    answers->Info = info;
  });
  while (!answers->IsRequestDone) co_await NextFrame{};
  if (!answers->Info) co_return;

  _service.LaunchReviewFlow(*answers->Info, [answers](bool wasLaunched) { answers->WasLaunched = wasLaunched; });
  while (!answers->WasLaunched.has_value()) co_await NextFrame{};
  if (*answers->WasLaunched) _preferences.SetInt(ReviewedKey, 1);
}

}
