#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/pose.h"

inline namespace Platform {

class Animator;

struct ClipEvent {
  /// Above 0, and at most the clip's length.
  float Seconds;
  std::string Name;
};

struct AnimationClip {
  float Length = 1;
  PoseCurve Curve;
  std::vector<ClipEvent> Events;
  bool Loops = false;
};

/// Code that runs while an animator is in the state it is attached to. Each entry to the state makes a new one.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;

  virtual void OnStateEnter(Animator&) {}
  virtual void OnStateUpdate(Animator&) {}
  virtual void OnStateExit(Animator&) {}
};

/// A test of one parameter.
struct AnimatorCondition {
  enum class ETest { Equals, Above, Trigger };

  static AnimatorCondition Is(std::string name, float value) { return {std::move(name), ETest::Equals, value}; }
  static AnimatorCondition Above(std::string name, float value) { return {std::move(name), ETest::Above, value}; }
  static AnimatorCondition Triggered(std::string name) { return {std::move(name), ETest::Trigger, 0}; }

  std::string Parameter;
  ETest Test;
  float Value;
};

struct AnimatorTransition {
  std::string To;
  /// All must hold.
  std::vector<AnimatorCondition> When;
  /// Seconds over which the old pose gives way to the new.
  float Blend = 0.1f;
  bool WaitsForClipEnd = false;
};

struct AnimatorState {
  std::string Name;
  AnimationClip Clip;
  /// In order of priority.
  std::vector<AnimatorTransition> Transitions;
  std::vector<std::function<std::unique_ptr<StateBehaviour>()>> Behaviours;
  /// Only its own transitions lead out of it, and the triggers that they do not use are discarded.
  bool IsExclusive = false;
};

/// The states an animator can be in, shared by all the animators of one kind of model.
struct AnimatorGraph {
  Skeleton Bones;
  /// An animator starts in the first.
  std::vector<AnimatorState> States;
  /// Tried before a state's own. Only one that uses up a trigger can restart the state that is playing.
  std::vector<AnimatorTransition> FromAnyState;

  /// Throws when there is no such state.
  std::size_t IndexOf(std::string_view state) const;
};

}
