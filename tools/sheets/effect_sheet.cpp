/*
 * Photographs every effect and every shell of the content tables on a GroundGrid, one to a cell in
 * table order. Effects are set on standing fighters and shot at three moments of a single run,
 * while shells are flown forward by hand and shot in flight. Each function makes its own grid,
 * whose constructor clears the studio, so the second sheet starts empty.
 */
#include "content/effects/effects.h"
#include "content/effects/shells.h"
#include "platform/scene/particles.h"
#include "sheets/sheets.h"
#include "sheets/staging.h"

namespace Sheets {
namespace {

void DrawEveryEffect(Studio& studio) {
  const GroundGrid grid(studio, 4, {4, 4});
  int cell = 0;
  for (const auto& [type, recipe] : Content::EffectsTable().Effects) {
    const auto& fighter =
        StandFighter(studio.Scene(), Common::Character::ECharacterType::Orc, grid.PlaceOf(cell++), true);
    SceneObject& effect = studio.Scene().Instantiate(recipe).Object();
    // The effect sits at the point where the fighter takes damage. Its object must itself carry a
    // ParticleSystem, which the next line fetches.
    effect.SetPosition(fighter.TakeDamageTransform.Position());
    effect.Get<ParticleSystem>()->SetSustained(true);
    effect.SetActive(true);
  }
  // The runs add up, so the three pictures show the effects 0.1, 0.3 and 2.3 seconds after their
  // start.
  studio.Run(0.1f);
  studio.Shoot("effects_early");
  studio.Run(0.2f);
  studio.Shoot("effects_late");
  studio.Run(2);
  studio.Shoot("effects_sustained");
}

void DrawEveryShell(Studio& studio) {
  constexpr float Frame = 1.0f / 60, Flight = 0.25f;
  const GroundGrid grid(studio, 4, {2.8f, 5});
  const Game::Shells::ShellSettings settings = Content::ShellTable();
  std::vector<std::pair<SceneObject*, float>> flying;
  for (const auto& [type, data] : settings.Shells) {
    SceneObject& shell = studio.Scene().Instantiate(data.ShellView).Object();
    // Each shell starts back by the way it will fly, so fast and slow ones end at about the same
    // spot in their cells: at speed 8 it starts at 2 - 8 * 0.25 = 0 and ends near 2. The size of
    // `flying` serves as the cell number, so it must be read before the shell is appended.
    shell.SetPosition(grid.PlaceOf(static_cast<int>(flying.size())) + Vector3(-0.6f, 1, 2 - data.Speed * Flight));
    shell.SetActive(true);
    flying.emplace_back(&shell, data.Speed);
  }
  for (float time = 0; time < Flight; time += Frame) {
    for (const auto& [shell, speed] : flying) shell->SetPosition(shell->Position() + Axis::Forward * (speed * Frame));
    // Frame matches the step of Studio::Run, so each call runs exactly one frame between two
    // moves.
    studio.Run(Frame);
  }
  studio.Shoot("shells");
}

}

void DrawEffects(Studio& studio) {
  DrawEveryEffect(studio);
  DrawEveryShell(studio);
}

}
