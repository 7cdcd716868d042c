#pragma once

#include <string>

#include "platform/scene/animator_graph.h"

namespace Common::AnimationStates {

/// Holds one of the animator's booleans at the opposite of `status` while its state plays.
class BoolOperator2 final : public StateBehaviour {
 public:
  BoolOperator2(std::string boolName, bool status) : _boolName(std::move(boolName)), _status(status) {}

  void OnStateEnter(Animator& animator) override { OnStateUpdate(animator); }
  void OnStateUpdate(Animator& animator) override;

 private:
  std::string _boolName;
  bool _status;
};

/// Counts the scaled seconds spent in its state in one of the animator's floats, and zeroes it on leaving.
class ResetTimer final : public StateBehaviour {
 public:
  explicit ResetTimer(std::string timerName) : _timerName(std::move(timerName)) {}

  void OnStateUpdate(Animator& animator) override;
  void OnStateExit(Animator& animator) override;

 private:
  std::string _timerName;
  float _time = 0;
};

}
