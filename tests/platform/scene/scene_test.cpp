/*
 * Exercises the object tree of a scene: inherited activity, deferred destruction, reparenting and
 * ray hits. The first two tests attach a component that appends one character per callback to a
 * string, so a single comparison covers which callbacks ran, how often and in what order. They
 * call the update phase, the removal of doomed objects and the tweens by hand, which lets them
 * look at the state between these steps.
 */
#include "platform/scene/scene.h"

#include <gtest/gtest.h>

#include "platform/scene/camera.h"
#include "platform/scene/collider.h"

namespace {

/// Writes down its callbacks.
struct Witness : Component {
  // Keeps a reference to `seen`, so the string must outlive the component; the tests declare it
  // before the scene.
  Witness(SceneObject& object, std::string& seen, Action onUpdate)
      : Component(object), Seen(seen), OnUpdate(std::move(onUpdate)) {
    UpdateEveryFrame();
  }
  void OnEnable() override { Seen += "+"; }
  void OnDisable() override { Seen += "-"; }
  void OnDestroy() override { Seen += "x"; }
  void Update() override {
    Seen += "u";
    if (OnUpdate) OnUpdate();
  }

  std::string& Seen;
  Action OnUpdate;
};

void ExpectSamePoint(Vector3 actual, Vector3 expected) {
  EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(Scene, ActiveFlagsAreInheritedAlsoOnReparenting) {
  std::string seen;
  Scene scene;
  SceneObject& parent = scene.CreateObject("Parent");
  SceneObject& child = parent.AddChild("Child");
  child.Add<Witness>(seen, nullptr);

  parent.SetActive(false);
  scene.UpdateComponents(EFramePhase::Update);
  // The child's own flag stays set while the parent's keeps it from updating, which is why leaving
  // the parent is enough to enable it again.
  EXPECT_TRUE(child.ActiveSelf());
  child.SetParent(nullptr);
  scene.UpdateComponents(EFramePhase::Update);

  EXPECT_EQ(seen, "+-+u");
}

TEST(Scene, AnObjectDestroyedFromItsOwnUpdateGoesAtTheFramesEndWithItsTweens) {
  std::string seen;
  Scene scene;
  SceneObject& parent = scene.CreateObject("Parent");
  const Handle<SceneObject> child = parent.AddChild("Child");
  // Dooms the child twice, through its parent and directly, yet "-" and "x" may appear only once
  // each.
  child->Add<Witness>(seen, [&] {
    parent.Destroy();
    child->Destroy();
  });
  // With a duration of 0 this tween would complete at the next tween update, so a tween that
  // outlived its object would reach `FAIL`.
  const Tween tween = TweenScale(*child, Vector3(2), 0).OnComplete([] { FAIL(); });

  scene.UpdateComponents(EFramePhase::Update);
  EXPECT_TRUE(child);
  scene.DestroyDoomedObjects();
  scene.UpdateComponents(EFramePhase::Update);
  scene.Tweens().Update();

  EXPECT_EQ(seen, "+u-x");
  EXPECT_FALSE(tween.IsActive());
  EXPECT_THROW(child->Name(), std::logic_error);
  // A new object of the same name must not revive or match the old handle.
  EXPECT_NE(child, Handle(scene.CreateObject("Child")));
}

TEST(Scene, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
  Scene scene;
  SceneObject& parent = scene.CreateObject("Parent");
  parent.SetPosition({10, 0, 0});
  parent.SetRotation(Euler({0, 90, 0}));
  parent.SetLocalScale(Vector3(2));
  SceneObject& child = scene.CreateObject("Child");
  child.SetPosition({0, 0, 1});

  // Passing false keeps the local pose: (0, 0, 1) doubles to 2, turns from z to x and lands at 10
  // + 2 = 12. Without the argument, as below, the world pose is kept.
  child.SetParent(&parent, false);
  ExpectSamePoint(child.Position(), {12, 0, 0});
  child.SetParent(nullptr);
  ExpectSamePoint(child.LocalPosition(), {12, 0, 0});
  ExpectSamePoint(child.LocalScale(), Vector3(2));
  ExpectSamePoint(child.Forward(), Axis::Right);
  // The angles come back between 0 and 360, 250 and not -110.
  ExpectSamePoint(EulerAngles(Euler({20, 250, 40})), {20, 250, 40});
}

TEST(Scene, ARayThroughAnObjectsScreenPointHitsTheNearestActiveCollider) {
  for (const bool isOrthographic : {true, false}) {
    Scene scene;
    scene.Screen().FitInto(1080, 2340);
    Camera& camera = scene.CreateObject("Camera").Add<Camera>();
    camera.IsOrthographic = isOrthographic;
    camera.Object().SetPosition({6, 12, -12});
    camera.Object().LookAt(Vector3(0));
    const Vector3 place(1, 0, 2);
    // Goes to the screen and back, so the ray passes through `place` only if both conversions
    // agree for this kind of camera.
    const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(place));
    SceneObject& near = scene.CreateObject("Near");
    near.SetPosition(place - ray.Direction * 3.0f);
    SceneObject& far = scene.CreateObject("Far");
    far.SetPosition(place);
    for (SceneObject* object : {&near, &far}) object->Add<Collider>(Vector3(0), Vector3(0.2f));

    EXPECT_EQ(Raycast(scene, ray, 100), &near);
    near.SetActive(false);
    EXPECT_EQ(Raycast(scene, ray, 100), &far);
    // Both colliders are more than 5 units away, the far one about 19 from the camera.
    EXPECT_EQ(Raycast(scene, ray, 5), nullptr);
  }
}

}
