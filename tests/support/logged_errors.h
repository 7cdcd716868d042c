#pragma once

#include <string>
#include <vector>

/// While it exists, logged errors are collected here and do not fail the test.
class ExpectedErrors {
 public:
  ExpectedErrors();
  ExpectedErrors(const ExpectedErrors&) = delete;
  ~ExpectedErrors();

  std::vector<std::string> Messages;
};
