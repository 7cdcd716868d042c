/*
 * Runs the tests and turns each error the game logs into a test failure, unless an ExpectedErrors
 * object exists to collect it.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "support/logged_errors.h"

namespace {

ExpectedErrors* expectedErrors = nullptr;

}

ExpectedErrors::ExpectedErrors() { expectedErrors = this; }

// Resets to null, not to an earlier collector, so two must not overlap.
ExpectedErrors::~ExpectedErrors() { expectedErrors = nullptr; }

int main(int argumentCount, char** arguments) {
  testing::InitGoogleTest(&argumentCount, arguments);
  // The named variable keeps the subscription alive while the tests run.
  const Subscription errors = Log::OnMessage().Subscribe([](ELogLevel level, std::string_view message) {
    if (level != ELogLevel::Error) return;
    if (expectedErrors) {
      expectedErrors->Messages.emplace_back(message);
    } else {
      ADD_FAILURE() << "The game logged an error: " << message;
    }
  });
  return RUN_ALL_TESTS();
}
