/*
 * Builds the state graphs that choose which clip a character plays: one for battle, one for a hero
 * on show, and copies shifted in time. The Add functions append states and transitions to one
 * graph, and the order in which they are called sets which transition wins. The curves come from
 * clips.h, and the events at the ends of clips tell the battle that an action is over. Finished
 * graphs are shared as const, so a variation is made on a copy.
 */
#include "content/characters/character_graphs.h"

#include <cmath>

#include "frame/animation_states/animation_states.h"
#include "platform/core/numbers.h"
#include "platform/scene/animator.h"
#include "platform/scene/mesh_renderer.h"
#include "platform/scene/scene_object.h"

namespace Content::Figures {
namespace {

using Common::AnimationStates::BoolOperator2;
using Common::AnimationStates::ResetTimer;
using Condition = AnimatorCondition;

// For what must be seen at once, such as a hit, an attack or a death; the longer blend is for
// settling back.
constexpr float QuickBlend = 0.06f;
constexpr float EasyBlend = 0.15f;
constexpr float SecondsBetweenGlances = 7;

/// Whitens a fighter for a moment when it is hit.
class HitFlash final : public StateBehaviour {
 public:
  void OnStateUpdate(Animator& animator) override {
    // Fades in a straight line: 0.75 at first, 0.375 after 0.09 seconds and 0 from 0.18 on. The
    // clamp keeps it from going negative in the rest of the clip.
    Show(animator, Strength * Clamp01(1 - animator.StateTime() / Length));
  }
  // The state can be left before the fade is over, and the model would then stay whitish.
  void OnStateExit(Animator& animator) override { Show(animator, 0); }

 private:
  static constexpr float Strength = 0.75f;
  static constexpr float Length = 0.18f;

  static void Show(Animator& animator, float strength) {
    if (auto* model = animator.Object().Get<MeshRenderer>()) model->Flash.A = strength;
  }
};

template <class Behaviour, class... Arguments>
AnimatorState With(AnimatorState state, Arguments... arguments) {
  // Stores a recipe and not the behaviour itself. A state that owned a unique_ptr could not be
  // copied, and OutOfStep copies whole graphs. The arguments are captured by value, so the recipe
  // can be used again and again.
  state.Behaviours.push_back([=] { return std::make_unique<Behaviour>(arguments...); });
  return state;
}

AnimationClip Looping(float length, PoseCurve curve) { return {length, std::move(curve), {}, true}; }

/// Plays once, sends its event if it has one, and goes back to standing or walking.
AnimatorState OneShot(std::string name, float length, PoseCurve curve, std::string endEvent = "") {
  // The order matters: "Walk" has no condition and takes whatever "Idle" has turned down. Both
  // wait for the end of the clip.
  AnimatorState state{std::move(name),
                      {length, std::move(curve)},
                      {{"Idle", {Condition::Is("Idle", true)}, EasyBlend, true}, {"Walk", {}, EasyBlend, true}}};
  if (!endEvent.empty()) state.Clip.Events.push_back({length, std::move(endEvent)});
  return state;
}

void AddLocomotion(AnimatorGraph& graph, const Manner& manner) {
  // "Walk" only reports which of the two plays; the battle steers with "Idle".
  graph.States.push_back(With<BoolOperator2>(
      {"Idle", Looping(IdleLength, IdleCurve(manner)), {{"Walk", {Condition::Is("Idle", false)}, EasyBlend}}}, "Walk",
      true));
  graph.States.push_back(With<BoolOperator2>(
      {"Walk", Looping(WalkLength, WalkCurve(manner)), {{"Idle", {Condition::Is("Idle", true)}, EasyBlend}}}, "Walk",
      false));
}

void AddDeath(AnimatorGraph& graph, const Manner& manner, bool isHero) {
  graph.FromAnyState.push_back({"Die", {Condition::Is("Die", true)}, QuickBlend});
  AnimatorState death{"Die", {DeathLength, DeathCurve(manner, graph.Bones), {{DeathLength, "Die"}}}};
  death.IsExclusive = true;
  if (isHero) {
    // Must stand before the plain way to "Idle", whose single condition also holds here and would
    // win. StandUpCurve starts from the pose in which a biped's death ends.
    death.Transitions.push_back({"Respawn", {Condition::Is("Die", false), Condition::Triggered("Respawn")}});
    graph.States.push_back(OneShot("Respawn", StandUpLength, StandUpCurve(manner)));
  }
  death.Transitions.push_back({"Idle", {Condition::Is("Die", false)}, EasyBlend});
  graph.States.push_back(With<HitFlash>(std::move(death)));
}

void AddAttacks(AnimatorGraph& graph, const Manner& manner, bool isHero) {
  const AttackTiming timing = isHero ? HeroTiming : EnemyTiming;
  for (const std::string trigger : {"Attack", "SkillAttack"}) {
    // The first attack comes last, to serve whatever the combo is.
    for (int combo = isHero ? ComboCount - 1 : 0; combo >= 0; --combo) {
      // Gives "Attack", "Attack2", "Attack3" and so on. The event at the end is the bare trigger,
      // so the battle hears the same name whichever blow was struck.
      const std::string name = combo == 0 ? trigger : trigger + std::to_string(combo + 1);
      graph.States.push_back(OneShot(name, timing.Length, AttackCurve(manner, timing, combo), trigger));
      graph.FromAnyState.push_back({name, {Condition::Triggered(trigger)}, QuickBlend});
      if (combo > 0) graph.FromAnyState.back().When.push_back(Condition::Is("Combo", static_cast<float>(combo)));
    }
  }
}

void AddCast(AnimatorGraph& graph, const Manner& manner) {
  // "Cast" has no end of its own: it lasts until "SkillRoll" turns false, and "CastEnd" takes over
  // from the raised pose that it reached.
  graph.FromAnyState.push_back({"Cast", {Condition::Is("SkillRoll", true)}, QuickBlend});
  graph.States.push_back(
      {"Cast", {CastLength, CastCurve(manner)}, {{"CastEnd", {Condition::Is("SkillRoll", false)}, QuickBlend}}});
  graph.States.push_back(OneShot("CastEnd", CastEndLength, CastEndCurve(manner)));
}

}

std::shared_ptr<const AnimatorGraph> FighterGraph(const Manner& manner, const Skeleton& bones, bool isHero) {
  auto graph = std::make_shared<AnimatorGraph>(AnimatorGraph{bones});
  AddLocomotion(*graph, manner);
  // In order of priority. Of a flinch and an attack asked for together, the attack starts a frame later and is seen.
  AddDeath(*graph, manner, isHero);
  graph->FromAnyState.push_back({"TakeDamage", {Condition::Triggered("TakeDamage")}, QuickBlend});
  graph->States.push_back(With<HitFlash>(OneShot("TakeDamage", FlinchLength, FlinchCurve(manner), "TakeDamage")));
  AddAttacks(*graph, manner, isHero);
  if (isHero) AddCast(*graph, manner);
  return graph;
}

std::shared_ptr<const AnimatorGraph> ShowGraph(const Manner& manner, const Skeleton& bones) {
  const AnimatorTransition backToIdle{"Idle", {}, EasyBlend, true};
  // Idling for more than seven seconds leads to a glance, after which the hero returns to "Idle".
  const AnimatorTransition glance{"LookAround", {Condition::Above("IdleTime", SecondsBetweenGlances)}, EasyBlend};
  return std::make_shared<AnimatorGraph>(
      AnimatorGraph{bones,
                    {With<ResetTimer>({"Idle", Looping(IdleLength, IdleCurve(manner)), {glance}}, "IdleTime"),
                     {"LookAround", {LookAroundLength, LookAroundCurve(manner)}, {backToIdle}},
                     {"Select", {CheerLength, CheerCurve(manner)}, {backToIdle}}},
                    {{"Select", {Condition::Triggered("Select")}}}});
}

std::shared_ptr<const AnimatorGraph> OutOfStep(const AnimatorGraph& graph, float seconds) {
  auto copy = std::make_shared<AnimatorGraph>(graph);
  for (AnimatorState& state : copy->States) {
    // A clip that plays once would start in its middle if it were shifted.
    if (!state.Clip.Loops) continue;
    // The old curve is captured before the new one replaces it, so the new one does not call
    // itself. The time wraps at the clip's length: in a loop of 4 seconds with a lead of 1, t =
    // 3.5 reads 0.5. The lead must not be negative, since fmod would then give a negative time.
    state.Clip.Curve = [curve = state.Clip.Curve, length = state.Clip.Length, seconds](float t) {
      return curve(std::fmod(t + seconds, length));
    };
  }
  return copy;
}

}
