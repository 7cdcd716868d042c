#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/animator_graph.h"
#include "platform/scene/component.h"

inline namespace Platform {

/// Runs a graph of clips by its parameters. It keeps time and sends clip events whether or not anything is drawn;
/// the pose is worked out only when asked for. A parameter that was never set reads as false or 0.
class Animator final : public Component {
 public:
  Animator(SceneObject& object, std::shared_ptr<const AnimatorGraph> graph);

  /// The playing clip has reached one of its events.
  Event<std::string_view> OnClipEvent;

  bool UsesUnscaledTime = false;

  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  float GetFloat(std::string_view name) const;
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value);
  /// Stays set until a transition uses it up.
  void SetTrigger(std::string_view name) { _triggers.emplace(name); }

  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  /// A disabled animator stands still where it is.
  bool Enabled() const { return _isRunning; }
  void SetEnabled(bool enabled) { _isRunning = enabled; }

  const AnimatorGraph& Graph() const { return *_graph; }
  const AnimatorState& State() const { return _graph->States[_current.State]; }
  /// Seconds of the clip played since the state was entered.
  float StateTime() const { return _current.Seconds; }
  /// Jumps to a state, that far into its clip, without a blend. Throws when the graph has no such state.
  void Play(std::string_view state, float seconds = 0);

  BoneMatrices Bones() const;

 private:
  struct Playback {
    std::size_t State = 0;
    float Seconds = 0;
  };

  void Update() override;
  void OnDisable() override;

  const AnimatorTransition* DueTransition() const;
  bool IsDue(const AnimatorTransition& transition) const;
  void Enter(std::size_t state, float blend);
  void MakeBehaviours();
  void SendEvents(float from, float to);
  Pose PoseOf(Playback playback) const;

  std::shared_ptr<const AnimatorGraph> _graph;
  std::map<std::string, float, std::less<>> _parameters;
  std::set<std::string, std::less<>> _triggers;
  std::vector<std::unique_ptr<StateBehaviour>> _behaviours;
  Playback _current;
  Playback _previous;
  float _blend = 0;
  float _speed = 1;
  bool _isRunning = true;
};

}
