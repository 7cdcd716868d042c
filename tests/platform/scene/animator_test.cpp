/*
 * Drives an animator through a running scene and compares the clip events, bone offset, parameters
 * and state times that come out. The fixture's graph has a looping rest state and a one-second
 * slide that a trigger starts, even while the slide is already playing. Time moves only through
 * `RunScene`, so the expected values follow from adding up the seconds run.
 */
#include "platform/scene/animator.h"

#include <gtest/gtest.h>

#include "frame/animation_states/animation_states.h"
#include "support/running_scene.h"

namespace {

struct Animators : testing::Test {
  /// Rests with a tick every second; "Go" slides the one bone 2 units in a second and comes back.
  static std::shared_ptr<AnimatorGraph> SlidingGraph() {
    using namespace Common::AnimationStates;
    return std::make_shared<AnimatorGraph>(AnimatorGraph{
        {Bone()},
        {{"Rest", {1, {}, {{1, "Tick"}}, true}, {}, {[] { return std::make_unique<ResetTimer>("Rested"); }}},
         {"Slide",
          {1, Keyframes({{0, Pose()}, {1, Pose().Move(0, {2, 0, 0}), EKeyEase::Linear}}), {{1, "Done"}}},
          {{"Rest", {}, 0.5f, true}},
          {[] { return std::make_unique<BoolOperator2>("Sliding", false); }}}},
        {{"Slide", {AnimatorCondition::Triggered("Go")}, 0}}});
  }

  float Slid() const { return animator.Bones()[0][3].x; }

  Scene scene;
  Animator& animator = scene.CreateObject("Model").Add<Animator>(SlidingGraph());
  std::string events;
  // Declared after `events` and `animator`, so it is built last and released first, while the
  // string it appends to still exists.
  Subscription listening = animator.OnClipEvent.Subscribe([this](auto name) { events += std::string(name) + " "; });
};

TEST_F(Animators, ALoopSendsItsEventEveryRoundAndARestartedClipOnlyAtItsLastEnd) {
  RunScene(scene, 2.5f);
  animator.SetTrigger("Go");
  RunScene(scene, 0.8f);
  // Restarts the slide at 0.8 s. After 0.8 s more the clip is again only at 0.8, and "Done" comes
  // 0.2 s into the run after that.
  animator.SetTrigger("Go");
  RunScene(scene, 0.8f);
  EXPECT_EQ(events, "Tick Tick ");
  RunScene(scene, 0.5f);
  EXPECT_EQ(events, "Tick Tick Done ");
  EXPECT_EQ(animator.State().Name, "Rest");
}

TEST_F(Animators, ThePoseFollowsSpeedAndBlendsIntoTheNextState) {
  animator.SetSpeed(2);
  animator.SetTrigger("Go");
  RunScene(scene, 0.25f);
  EXPECT_NEAR(Slid(), 1, 0.01f);
  animator.SetSpeed(1);
  // The remaining half of the slide takes 0.5 s; the other 0.25 s is half of the 0.5 s blend, so
  // the 2 units have faded to 1.
  RunScene(scene, 0.75f);
  EXPECT_NEAR(Slid(), 1, 0.1f);
  RunScene(scene, 0.5f);
  EXPECT_EQ(Slid(), 0);
}

TEST_F(Animators, StandsStillWhenDisabledOrPausedUnlessItUsesUnscaledTime) {
  animator.SetEnabled(false);
  RunScene(scene, 0.5f);
  animator.SetEnabled(true);
  scene.Time().SetTimeScale(0);
  RunScene(scene, 0.5f);
  EXPECT_EQ(animator.StateTime(), 0);
  animator.UsesUnscaledTime = true;
  RunScene(scene, 0.5f);
  EXPECT_NEAR(animator.StateTime(), 0.5f, 0.01f);
}

TEST_F(Animators, StateBehavioursHoldTheirBooleanAndCountAfreshOnEachEntry) {
  RunScene(scene, 2);
  EXPECT_NEAR(animator.GetFloat("Rested"), 2, 0.01f);
  animator.SetTrigger("Go");
  RunScene(scene, 0.25f);
  // The state's behaviour has to write true over this while the slide still plays.
  animator.SetBool("Sliding", false);
  RunScene(scene, 0.25f);
  EXPECT_TRUE(animator.GetBool("Sliding"));
  EXPECT_EQ(animator.GetFloat("Rested"), 0);
  // The slide uses up the first 0.5 s, and the rest state counts the other 0.5 s from zero.
  RunScene(scene, 1);
  EXPECT_NEAR(animator.GetFloat("Rested"), 0.5f, 0.03f);
}

}
