/*
 * Puts an arena of a random look into the scene and, in one of two variants, scrolls its floor.
 * The scrolling controller creates one arena in Initialize; Update then moves its pieces backwards
 * and lays the first one behind the last once it has left the view. The adventure controller
 * instead replaces its arena at each StartGame and leaves it in a fixed place.
 */
#include "battle_flow/platforms/platform_controllers.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "battle/characters/road.h"
#include "platform/scene/camera.h"

namespace Game::Platforms::inline Controllers {

using Common::Currency::ECurrencyType;
using WorldState::EWorldState;

namespace {

/// In screen widths from the left edge.
constexpr float RecycleLine = -1.5f;
/// With this the first three chapters show the three looks in their order.
constexpr std::uint64_t ArenaSeed = 217;
const Vector3 AdventureArenaPlace{1, 0, 0};

// Phases not listed here scroll the floor, so a new phase scrolls until it is added.
bool IsFloorStill(EWorldState phase) {
  using enum EWorldState;
  return phase == Battle || phase == EndGame || phase == Pause || phase == Respawn || phase == Chest ||
         phase == WaitEnd;
}

PlatformMovementView& CreateArena(Scene& scene, const PlatformSettings& settings, Random& random) {
  return scene.Instantiate(settings.GetPlatform(random.Pick(EnumValues<EAreaType>())));
}

}

void PlatformMovementController::Initialize() {
  // Seeded with the chapter, so that each chapter keeps its look.
  Random random(ArenaSeed + _currencies.GetCurrency(ECurrencyType::Stage));
  _currentView = &CreateArena(_scene, _settings, random);
}

void PlatformMovementController::Update(float deltaTime) {
  if (!_currentView || IsFloorStill(_world.CurrentState())) return;
  for (const PlatformView* piece : _currentView->Platforms) {
    SceneObject& object = piece->Object();
    object.SetPosition(object.Position() - object.Forward() * (Characters::FloorSpeed * deltaTime));
  }
  // Testing the front piece is enough because the list keeps the piece furthest behind first. At
  // most one piece is moved per frame.
  const Vector3 end = _currentView->Platforms.front()->EndPosition.Position();
  if (_scene.MainCamera()->WorldToViewportPoint(end).x <= RecycleLine) RecycleFirstPiece();
}

void PlatformMovementController::RecycleFirstPiece() {
  std::vector<PlatformView*>& pieces = _currentView->Platforms;
  // The start marker's offset is local, so the arena's scale is applied to it. With scale 2, a
  // marker at z -5 and the last end at z 40, the piece goes to 40 + 10 = 50 and its start lies on
  // 40.
  const Vector3 start = pieces.front()->StartPosition.LocalPosition() * _currentView->Object().LocalScale().z;
  pieces.front()->Object().SetPosition(pieces.back()->EndPosition.Position() - start);
  // Restores the order that Update relies on: A, B, C becomes B, C, A.
  std::rotate(pieces.begin(), pieces.begin() + 1, pieces.end());
}

AdventurePlatformController::AdventurePlatformController(const PlatformSettings& settings,
                                                         WorldState::IWorldStateProxyController& world, Scene& scene,
                                                         Random& random) {
  // The settings, scene and random source are captured by reference and must outlive the
  // subscription.
  _phaseChanged = world.OnWorldStateUpdate.Subscribe([this, &settings, &scene, &random](EWorldState phase) {
    if (phase != EWorldState::StartGame) return;
    if (_currentPlatform) _currentPlatform->Object().Destroy();
    _currentPlatform = CreateArena(scene, settings, random);
    _currentPlatform->Object().SetPosition(AdventureArenaPlace);
  });
}

}
