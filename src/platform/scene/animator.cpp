/*
 * Plays one state of a graph at a time. Each update takes at most one due transition, then
 * advances the clip, runs the state's behaviours and raises the events that were passed.
 * Transitions, `Play` and `OnDisable` all change the state through `Enter`, which keeps the old
 * playback for the blend. Poses are computed from the two playbacks on request and change nothing.
 */
#include "platform/scene/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/scene/scene.h"

inline namespace Platform {
namespace {

bool IsTriggerTest(const AnimatorCondition& condition) { return condition.Test == AnimatorCondition::ETest::Trigger; }

}

std::size_t AnimatorGraph::IndexOf(std::string_view state) const {
  for (std::size_t index = 0; index < States.size(); ++index) {
    if (States[index].Name == state) return index;
  }
  throw std::invalid_argument("The animator has no state " + std::string(state));
}

Animator::Animator(SceneObject& object, std::shared_ptr<const AnimatorGraph> graph)
    : Component(object), _graph(std::move(graph)) {
  UpdateEveryFrame(EFramePhase::Animation);
  // Enters the first state directly, as there is none to leave.
  MakeBehaviours();
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = _parameters.find(name);
  return found == _parameters.end() ? 0 : found->second;
}

void Animator::SetFloat(std::string_view name, float value) { _parameters[std::string(name)] = value; }

void Animator::Play(std::string_view state, float seconds) {
  Enter(_graph->IndexOf(state), 0);
  // Set after `Enter`, which starts at 0. Events up to this point count as passed and are not
  // raised.
  _current.Seconds = seconds;
}

BoneMatrices Animator::Bones() const {
  Pose pose = PoseOf(_current);
  // The old pose stands still at the moment it was left. With a blend of 0.2 seconds, the new one
  // has a weight of 0.25 after 0.05. A blend of 0 never gets to the division.
  if (_current.Seconds < _blend) pose = PoseOf(_previous).Unwound().BlendedTo(pose, _current.Seconds / _blend);
  return pose.Matrices(_graph->Bones);
}

void Animator::Update() {
  if (!_isRunning) return;
  if (const AnimatorTransition* transition = DueTransition()) {
    // Used triggers go before `Enter`, so that one set by a behaviour on entry is not erased here.
    for (const AnimatorCondition& condition : transition->When) {
      if (IsTriggerTest(condition)) _triggers.erase(condition.Parameter);
    }
    if (State().IsExclusive) _triggers.clear();
    Enter(_graph->IndexOf(transition->To), transition->Blend);
  }
  // A trigger that leads nowhere from an exclusive state must not wait and fire after it.
  if (State().IsExclusive) _triggers.clear();

  const Time& time = Object().Scene().Time();
  const float step = (UsesUnscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime()) * _speed;
  const float from = _current.Seconds;
  _current.Seconds += step;
  for (const auto& behaviour : _behaviours) behaviour->OnStateUpdate(*this);
  SendEvents(from, _current.Seconds);
}

// A model that is shown again starts afresh, not in the middle of what it was doing when it was hidden.
void Animator::OnDisable() {
  _triggers.clear();
  // Parameters keep their values, unlike the triggers.
  Enter(0, 0);
}

const AnimatorTransition* Animator::DueTransition() const {
  if (!State().IsExclusive) {
    for (const AnimatorTransition& transition : _graph->FromAnyState) {
      const bool restarts = transition.To == State().Name;
      // A lasting condition would restart the state at every update and hold it at its beginning,
      // whereas a trigger is gone after one use.
      if (restarts && std::none_of(transition.When.begin(), transition.When.end(), IsTriggerTest)) continue;
      if (IsDue(transition)) return &transition;
    }
  }
  for (const AnimatorTransition& transition : State().Transitions) {
    if (IsDue(transition)) return &transition;
  }
  return nullptr;
}

bool Animator::IsDue(const AnimatorTransition& transition) const {
  // The seconds are not wrapped, so a looping clip is held back only during its first round.
  if (transition.WaitsForClipEnd && _current.Seconds < State().Clip.Length) return false;
  // An empty list holds, which lets a transition depend on the clip's end alone.
  return std::all_of(transition.When.begin(), transition.When.end(), [this](const AnimatorCondition& condition) {
    if (IsTriggerTest(condition)) return _triggers.contains(condition.Parameter);
    const float value = GetFloat(condition.Parameter);
    return condition.Test == AnimatorCondition::ETest::Above ? value > condition.Value : value == condition.Value;
  });
}

void Animator::Enter(std::size_t state, float blend) {
  // The old behaviours are told while `State()` is still theirs.
  for (const auto& behaviour : _behaviours) behaviour->OnStateExit(*this);
  _previous = _current;
  _current = {state, 0};
  _blend = blend;
  MakeBehaviours();
}

void Animator::MakeBehaviours() {
  _behaviours.clear();
  for (const auto& make : State().Behaviours) _behaviours.push_back(make());
  for (const auto& behaviour : _behaviours) behaviour->OnStateEnter(*this);
}

void Animator::SendEvents(float from, float to) {
  const AnimationClip& clip = State().Clip;
  for (const ClipEvent& event : clip.Events) {
    // Counts how often the event has come up by then. In a loop of 1 second with an event at 0.25,
    // a step from 0.9 to 1.3 raises the count from 1 to 2. A step that starts exactly on the event
    // does not raise it again.
    const auto timesReached = [&](float seconds) {
      if (seconds < event.Seconds) return 0.0f;
      return clip.Loops ? 1 + std::floor((seconds - event.Seconds) / clip.Length) : 1.0f;
    };
    // Raised once even if a long step passes several rounds.
    if (timesReached(to) > timesReached(from)) OnClipEvent.Raise(event.Name);
  }
}

Pose Animator::PoseOf(Playback playback) const {
  const AnimationClip& clip = _graph->States[playback.State].Clip;
  if (!clip.Curve) return {};
  // A loop of 1.2 seconds shows 0.6 after 3 seconds; any other clip holds its last pose.
  return clip.Curve(clip.Loops ? std::fmod(playback.Seconds, clip.Length) : std::min(playback.Seconds, clip.Length));
}

}
