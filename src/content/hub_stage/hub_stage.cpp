/*
 * Sets up the hub's camera, light and glowing backdrop, and places the hero window's stage at a
 * fixed distance in front of whichever camera is the main one.
 */
#include "content/hub_stage/hub_stage.h"

#include "content/kit/kit.h"
#include "platform/scene/camera.h"
#include "platform/scene/lighting.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace Content {
namespace {

/// The heroes stand at z 0.
const Vector3 HubCameraPosition{0.15f, 4, -30};
constexpr float HubCameraSize = 3.5f;
// Measured from the camera, which is 30 units from the heroes, so the backdrop lies far behind
// them.
constexpr float HubBackdropDistance = 150;
constexpr float HeroInfoStageDistance = 7.5f;

}

void SetUpHubStage(Scene& scene) {
  SceneObject& object = scene.CreateObject("Camera");
  object.SetLocalPosition(HubCameraPosition);
  Camera& camera = object.Add<Camera>();
  camera.OrthographicSize = HubCameraSize;
  camera.Background = Kit::Night;
  object.Add<Lighting>(Light{.TowardSun = {-0.42f, 0.5f, -0.8f}, .Rim = {0.32f, 0.38f, 0.6f}});

  Canvas& canvas = scene.CreateObject("HubBackdrop").Add<Canvas>();
  canvas.SetCameraSpace(true);
  canvas.SetPlaneDistance(HubBackdropDistance);
  Kit::Surface(canvas.Object(), "Glow", Kit::GlowSprite(Kit::NightGlow)).Between({-0.35f, 0.12f}, {1.35f, 1.05f});
}

// Without a main camera the stage stays where it is. An orthographic view keeps its size at any
// distance, so the distance only decides what lies in front of what.
void PlaceHeroInfoStage(SceneObject& stage) {
  if (const Camera* camera = stage.Scene().MainCamera()) {
    stage.SetPosition(camera->Object().TransformPoint(Axis::Forward * HeroInfoStageDistance));
  }
}

}
