/*
 * Builds the table that says, for each kind of projectile, how to make one, what is seen and heard
 * where it lands and how fast it flies. The table holds only a template for each type; the looks
 * are worked out when a template is applied to a root object, which then gets its particles, its
 * trail and, for some types, a mesh. A new kind needs both a case in the switch and a row in the
 * table, since without the case it would fly with an empty look.
 */
#include "content/effects/shells.h"

#include "content/effects/emitters.h"
#include "platform/scene/mesh_builder.h"
#include "platform/scene/mesh_renderer.h"

namespace Content {

using Game::Shells::EShellType;

namespace {

// LookOf fills this by position, so the order of the fields matters. Body stays null for shells
// made of particles alone.
struct ShellLook {
  Emitters::Element Colours;
  float TrailWidth;
  std::vector<Emitter> Streams;
  SharedMesh Body;
};

// Built on the first call and shared by every arrow after that. The tip points along +z, the way
// shells fly.
SharedMesh ArrowMesh() {
  static const SharedMesh mesh = [] {
    MeshBuilder arrow;
    arrow.Cylinder(0xa9703c, {0, 0, -0.75f}, {0, 0, 0.3f}, 0.04f);
    arrow.Cone(Finish(0xe8f0ff).Shiny(), {0, 0, 0.22f}, {0, 0, 0.62f}, 0.14f);
    for (const float roll : {0.0f, 90.0f}) {
      arrow.Within({.Turn = {0, 0, roll}}, [&] {
        // The outline is drawn in x and y, and the turn about x lays its y along the shaft. Its
        // front, y 0, lands at z -0.42 and its notch, y -0.3, at z -0.72, just ahead of the
        // shaft's end at -0.75.
        arrow.Extrude(0xff5a4a,
                      {{0, 0}, {0.17f, -0.16f}, {0.17f, -0.42f}, {0, -0.3f}, {-0.17f, -0.42f}, {-0.17f, -0.16f}}, 0.03f,
                      {.At = {0, 0, -0.42f}, .Turn = {90, 0, 0}});
      });
    }
    return arrow.Build();
  }();
  return mesh;
}

SharedMesh MeteorMesh() {
  static const SharedMesh mesh = [] {
    MeshBuilder meteor;
    meteor.SetFaceted(true);
    meteor.SetSides(5);
    // One ragged stone, red-hot where it meets the air.
    meteor.Within({{0, 0, 0.25f}, {90, 0, 0}, Vector3(1.25f)}, [&] {
      meteor.Ellipsoid(Finish(0xe8601e, 0x3b2026).Glowing(0.3f), {0.5f, 0.56f, 0.46f});
      // Each lump sits 100 degrees further round, 0.1 lower and 0.03 smaller in radius: 0.3, 0.27,
      // 0.24, 0.21. The turn around the whole stone lays y along z, so the smaller lumps trail
      // behind.
      for (int lump = 0; lump < 4; ++lump) {
        const Vector3 place = Euler({0, 100.0f * lump, 0}) * Vector3(0.3f, 0.06f - 0.1f * lump, 0);
        meteor.Sphere(Finish(0x9a4030, 0x3b2026), place, 0.3f - 0.03f * lump);
      }
    });
    return meteor.Build();
  }();
  return mesh;
}

ShellLook LookOf(EShellType type) {
  using namespace Emitters;
  using Shape = EParticleShape;
  // All measures follow from the size: 0.9 with a disc head gives a trail 0.675 wide, a glow of
  // 1.71 and a heart of 0.612. Other heads get a smaller heart, such as 0.34 for a star of 0.85.
  const auto missile = [](const Element& element, Shape head, Shape wake, float size) {
    return ShellLook{element,
                     size * 0.75f,
                     {Core(Shape::Glow, element, size * 1.9f), Wake(wake, element, size * 0.9f, 45),
                      Core(head, element, size), Heart(element, size * (head == Shape::Disc ? 0.68f : 0.4f))}};
  };
  switch (type) {
    case EShellType::Fireball: return missile(Fire, Shape::Disc, Shape::Flame, 0.9f);
    case EShellType::FireballGreen: return missile(Poison, Shape::Disc, Shape::Flame, 0.9f);
    case EShellType::BulletFatBlue: return missile(Frost, Shape::Disc, Shape::Shard, 0.8f);
    case EShellType::BulletFatGreen: return missile(Poison, Shape::Disc, Shape::Puff, 0.8f);
    case EShellType::BulletSmallPink: return missile(Shadow, Shape::Disc, Shape::Star, 0.6f);
    case EShellType::NovaMissileSmallFire: return missile(Fire, Shape::Burst, Shape::Streak, 0.7f);
    case EShellType::NovaMissileSmallGreen: return missile(Poison, Shape::Burst, Shape::Drop, 0.7f);
    case EShellType::MagicMissileSoftBlue: return missile(Storm, Shape::Star, Shape::Star, 0.85f);
    case EShellType::Arrow: return {Steel, 0.16f, {}, ArrowMesh()};
    case EShellType::Meteor:
      return {Fire, 1.3f, {Core(Shape::Glow, Fire, 2.8f), Wake(Shape::Flame, Fire, 1, 45)}, MeteorMesh()};
    case EShellType::None: break;
  }
  return {};
}

Template<Game::Shells::ShellView> ShellTemplate(EShellType type) {
  return [type](SceneObject& root) -> Game::Shells::ShellView& {
    ShellLook look = LookOf(type);
    root.SetName(EnumName(type));
    // Switched off before any component goes on and left so: a shell comes out of its template
    // inactive.
    root.SetActive(false);
    if (look.Body) root.Add<MeshRenderer>(look.Body).InkWidth = 0.02f;
    root.Add<ParticleSystem>(std::move(look.Streams)).SetSustained(true);
    const TrailRenderer::Style trail{0.24f, look.TrailWidth, look.Colours.Main.WithAlpha(0.8f), look.Colours.Main};
    // The view is handed a pointer to the trail, so the trail has to be on the root first.
    return root.Add<Game::Shells::ShellView>(&root.Add<TrailRenderer>(trail));
  };
}

}

Game::Shells::ShellSettings ShellTable() {
  using Common::Sound::ESound;
  using Effect = Game::Effects::EEffectsType;
  Game::Shells::ShellSettings settings;
  // Rows are keyed by type, so a second row for the same type would replace the first.
  const auto add = [&settings](EShellType type, Effect effect, ESound sound, float speed) {
    settings.Shells[type] = {ShellTemplate(type), effect, sound, speed};
  };
  add(EShellType::Fireball, Effect::Explosion, ESound::FireballExplosion, 15);
  add(EShellType::Arrow, Effect::Hit, ESound::Hit, 24);
  add(EShellType::Meteor, Effect::ExplosionMeteor, ESound::FireballExplosion, 16);
  add(EShellType::BulletFatBlue, Effect::ExplosionNovaSmallBlue, ESound::MagicExplosion, 15);
  add(EShellType::FireballGreen, Effect::ExplosionGreen, ESound::FireballExplosion, 15);
  add(EShellType::BulletSmallPink, Effect::ExplosionBulletPink, ESound::MagicExplosion, 18);
  add(EShellType::NovaMissileSmallFire, Effect::Explosion, ESound::MagicFire, 18);
  add(EShellType::NovaMissileSmallGreen, Effect::ExplosionGreen, ESound::Hit, 16);
  add(EShellType::MagicMissileSoftBlue, Effect::ExplosionNovaSmallBlue, ESound::MagicExplosion, 17);
  add(EShellType::BulletFatGreen, Effect::ExplosionGreen, ESound::MagicExplosion, 15);
  return settings;
}

}
