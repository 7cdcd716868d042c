/*
 * Builds the healing flask that a stage can offer as a reward, and the table that maps the Heal
 * type to its builder. The root carries the collider and the view, while a child carries the
 * hovering mesh and the particles. The two are turned against each other, so sizes on the root are
 * given in tilted axes.
 */
#include "content/effects/emitters.h"
#include "content/props/hovering.h"
#include "content/props/props.h"
#include "platform/scene/mesh_builder.h"

namespace Content {

using namespace Game::StageReward;

namespace {

SharedMesh FlaskMesh() {
  const Finish glass = Finish(0xe6f8ff, 0xa8d8f2).Shiny(), gold = Finish(0xffdc55, 0xee9a22).Shiny();
  MeshBuilder flask;
  flask.Dome(Finish(0xff5c6c, 0xc4143c).Glowing(0.35f).Shiny(), Vector3(0.66f), {.Turn = {180, 0, 0}}, 128);
  // The glass starts at radius 0.52 and height 0.4, which lies on the surface of the 0.66 ball, as
  // 0.52² + 0.4² is about 0.66². Change one and the other no longer meets it.
  flask.Lathe(glass, {{0.52f, 0.4f}, {0.38f, 0.55f}, {0.22f, 0.66f}, {0.2f, 0.95f}});
  flask.Torus(gold, 0.23f, 0.07f, {{0, 0.95f, 0}});
  flask.Torus(gold, 0.52f, 0.04f, {{0, 0.4f, 0}});
  flask.Cylinder({0xd9a468, 0x9a6238}, {0, 0.95f, 0}, {0, 1.22f, 0}, 0.16f, 0.2f);
  // The same bar laid at 0 and at 90 degrees makes the cross on the front, the -z side.
  for (const float roll : {0.0f, 90.0f}) {
    flask.Box(Finish(0xffffff).Glowing(0.6f), {0.56f, 0.19f, 0.2f}, {{0, 0, -0.6f}, {0, 0, roll}}, 0.05f);
  }
  flask.Mirrored([&] {
    flask.Extrude(Finish(0xffffff, 0xc9d8f5).Glowing(0.3f),
                  {{0, 0},
                   {0.25f, 0.42f},
                   {0.78f, 0.62f},
                   {0.72f, 0.32f},
                   {0.56f, 0.26f},
                   {0.6f, 0.08f},
                   {0.4f, 0.04f},
                   {0.38f, -0.14f},
                   {0.1f, -0.2f}},
                  0.12f, {{0.55f, 0.05f, 0.1f}}, 0.04f);
  });
  return flask.Build();
}

StageRewardView& HealingFlask(SceneObject& root) {
  using namespace Emitters;
  static const SharedMesh mesh = FlaskMesh();
  root.SetName("Heal");
  // Once taken it flies along the root's forward axis, so that points up, and the rest is turned upright again.
  root.SetLocalRotation(Euler({-90, 0, 0}));
  // The root's z points up, so a centre of 1.3 and a length of 2.6 along z cover the height from 0
  // to 2.6.
  root.Add<Collider>(Vector3(0, 0, 1.3f), Vector3(2.4f, 1.6f, 2.6f));
  SceneObject& model = root.AddChild("Model");
  model.SetLocalRotation(Euler({90, 0, 0}));
  AddHoveringModel(model, mesh, 1.25f);
  const std::vector emitters{RuneCircle(Healing, 3), Ripples(Healing, 4.2f),
                             Rising(EParticleShape::Plus, Healing, 5, 0.46f)};
  model.Add<ParticleSystem>(emitters).SetSustained(true);
  return root.Add<StageRewardView>();
}

}

StageRewardSettings StageRewardTable() { return {{{EStageRewardType::Heal, HealingFlask}}}; }

}
