/*
 * Adds a looping hover clip, computed from sines instead of keys, together with a shadow and the
 * mesh's renderer.
 */
#include "content/props/hovering.h"

#include <numbers>

#include "content/props/props.h"
#include "platform/scene/mesh_renderer.h"

namespace Content {

void AddHoveringModel(SceneObject& object, SharedMesh mesh, float height) {
  constexpr float Period = 2.4f;
  // It leans back and turns to show its face to the battle's camera.
  const PoseCurve hover = [height](float seconds) {
    // The phase makes one full turn in a period, so the sway and the twice as fast bob both end
    // where they began and the loop has no jump.
    const float phase = 2 * std::numbers::pi_v<float> * seconds / Period;
    return Pose().Move(0, {0, height + 0.06f * std::sin(2 * phase), 0}).Turn(0, {22, -20 + 28 * std::sin(phase), 0});
  };
  const AnimationClip clip{.Length = Period, .Curve = hover, .Loops = true};
  object.Add<Animator>(std::make_shared<AnimatorGraph>(AnimatorGraph{.Bones = {{}}, .States = {{"Hover", clip}}}));
  // Reads the mesh before the next line moves it away.
  object.Add<BlobShadow>(std::max(0.35f, mesh->Max.x));
  object.Add<MeshRenderer>(std::move(mesh)).InkWidth = PropInkWidth;
}

}
