/*
 * Sets up what the ground sheets share: fighters standing idle and a grid of places on the ground.
 * GroundGrid prepares the studio and the battle camera, and PlaceOf then works backwards from a
 * cell in the picture to a point in the world. Its answers hold only while that camera and the
 * screen size stay as the constructor left them.
 */
#include "sheets/staging.h"

#include "content/arenas/battle_stage.h"
#include "content/characters/characters.h"
#include "platform/scene/animator.h"
#include "platform/scene/camera.h"

namespace Sheets {

Common::Character::CharacterView& StandFighter(Scene& scene, Common::Character::ECharacterType type, Vector3 place,
                                               bool isEnemy) {
  auto& fighter = scene.Instantiate(Content::CharacterViews().CharacterView(type)->GameView);
  fighter.Object().SetPosition(place);
  fighter.Object().SetRotation(Euler({0, isEnemy ? 180 : 0, 0}));
  fighter.Animator.SetBool("Idle", true);
  return fighter;
}

GroundGrid::GroundGrid(Studio& studio, int columns, Vector2 cellSize)
    : _scene(studio.Scene()), _columns(columns), _cellSize(cellSize) {
  studio.Clear();
  studio.SetSize(1080, 1920);
  Content::SetUpBattleCamera(_scene, Common::GameMode::EGameType::Classic);
  Camera& camera = *_scene.MainCamera();
  // Half the width of all columns, turned into half a height by the canvas proportions. For four
  // columns of 4 units the half width is 8.
  camera.OrthographicSize = columns * cellSize.x / 2 * Screen::ShortestCanvas / Screen::CanvasWidth;
  camera.Background = Rgb(0xe0b878);
}

Vector3 GroundGrid::PlaceOf(int cell) const {
  // One scale serves both directions, so the cell's height is measured in the picture and not
  // along the slanting ground. At 1080 pixels, four columns of 2.8 by 5 units make cells of 270 by
  // about 482 pixels.
  const Vector2 screen = _scene.Screen().Size(), cellPixels = _cellSize * (screen.x / _columns / _cellSize.x);
  // The remainder gives the column and the whole quotient the row. Cell 5 of four columns, at 270
  // by 270 pixels, gives (1.5, 1.75) * 270 = (405, 472.5).
  const Vector2 fromTop = Vector2(cell % _columns + 0.5f, cell / _columns + 0.75f) * cellPixels;
  // Rays count y from the bottom of the screen, while the cells are counted from the top.
  const Ray ray = _scene.MainCamera()->ScreenPointToRay({fromTop.x, screen.y - fromTop.y});
  return ray.Origin - ray.Direction * (ray.Origin.y / ray.Direction.y);
}

}
