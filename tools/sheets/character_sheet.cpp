/*
 * Poses characters at chosen moments of their animations and photographs them in tables, one
 * character to a row and one CharacterShot to a column. DrawRows splits the characters into sheets
 * of RowsPerSheet; for each sheet it adds a camera, lets AddCharacterRow place the figures through
 * that camera, shoots and clears. DrawPortraits instead gives each character a picture of its own
 * on the hub stage. Subjects from the command line narrow both down through ChosenCharacters.
 */
#include <fmt/core.h>

#include <span>

#include "content/characters/characters.h"
#include "content/characters/clips.h"
#include "content/hub_stage/hub_stage.h"
#include "platform/core/lists.h"
#include "platform/scene/animator.h"
#include "platform/scene/camera.h"
#include "platform/scene/contour.h"
#include "sheets/sheets.h"

namespace Sheets {

using Common::Character::CharacterView;
using Common::Character::ECharacterType;

namespace {

constexpr int RowsPerSheet = 6;
const Vector2 SheetPixels{1080, 1920};

/// One column of a sheet.
struct CharacterShot {
  // The animator state to show, handed to Play together with Seconds.
  const char* State;
  float Seconds;
  // The turn about the vertical axis, in degrees.
  float Yaw;
  // Whether the figure is drawn with an outline.
  bool IsTarget = false;
};

constexpr float EnemyImpact = Content::Figures::EnemyTiming.Impact, HeroImpact = Content::Figures::HeroTiming.Impact;
constexpr CharacterShot CharacterShots[] = {
    {"Idle", 0, 180}, {"Walk", 0.125f, 0, true}, {"Attack", EnemyImpact, 110}, {"Die", 1, 180}};
// Both moments are measured from the hero's impact time, so they move along when that timing is
// changed.
constexpr float HeroWindUp = HeroImpact - 0.11f, HeroFollowThrough = HeroImpact + 0.1f;
constexpr CharacterShot HeroBlows[] = {{"Attack", HeroWindUp, 0},  {"Attack", HeroImpact, 0},
                                       {"Attack2", HeroWindUp, 0}, {"Attack2", HeroFollowThrough, 0},
                                       {"Attack3", HeroWindUp, 0}, {"Attack3", HeroImpact, 0}};
constexpr CharacterShot HeroMoves[] = {{"Idle", 0, 0},      {"Cast", 0.2f, 0}, {"CastEnd", 0, 0},
                                       {"CastEnd", 0, 180}, {"Die", 1, 0},     {"Respawn", 0.35f, 0}};

// Without subjects every character is chosen. Otherwise a subject must equal the enum name
// exactly, and one that matches nothing is passed over silently. The result keeps the order of the
// content table, not that of the command line.
std::vector<ECharacterType> ChosenCharacters(const Studio& studio) {
  std::vector<ECharacterType> chosen;
  for (const auto& [type, views] : Content::CharacterViews().CharactersViews) {
    if (studio.Subjects().empty() || Contains(studio.Subjects(), std::string(EnumName(type)))) chosen.push_back(type);
  }
  return chosen;
}

/// Looks down at the battle's angle.
void AddSheetCamera(Scene& scene, float size) {
  SceneObject& object = scene.CreateObject("Camera");
  object.SetLocalRotation(Euler({38, -20, 0}));
  // Backing away along its own line of sight keeps the camera aimed at the scene's origin. The
  // view is orthographic, so the distance of 40 does not affect how large the figures appear.
  object.SetLocalPosition(object.Forward() * -40.0f);
  Camera& camera = object.Add<Camera>();
  camera.OrthographicSize = size;
  camera.Background = Rgb(0xc9aa72);
}

void AddCharacterRow(Scene& scene, ECharacterType type, std::span<const CharacterShot> shots, int row) {
  float column = 0.5f;
  for (const CharacterShot& shot : shots) {
    // The cell is a fraction of the picture with y counted from the bottom. Four shots give x =
    // 0.125, 0.375, 0.625 and 0.875; row 0 gives y = 1 - 0.78 / 6 = 0.87, which puts the feet 78%
    // of the way down the row.
    const Vector2 cell(column++ / static_cast<float>(shots.size()), 1 - (row + 0.78f) / RowsPerSheet);
    const Ray ray = scene.MainCamera()->ScreenPointToRay(SheetPixels * cell);
    CharacterView& view = scene.Instantiate(Content::CharacterViews().CharacterView(type)->GameView);
    // Follows the ray to the ground, where y is 0. With an origin at height 20 and a direction
    // falling 0.5 per unit, the quotient is -40, so the point lies 40 units along the ray.
    view.Object().SetLocalPosition(ray.Origin - ray.Direction * (ray.Origin.y / ray.Direction.y));
    view.Object().SetLocalRotation(Euler({0, shot.Yaw, 0}));
    view.Object().SetLocalScale(Vector3(Content::Figures::Manner().Size));
    view.Contour.SetOutlineWidth(shot.IsTarget ? 1.6f : 0);
    view.Animator.Play(shot.State, shot.Seconds);
  }
}

void DrawRows(Studio& studio, const std::string& name, const std::vector<ECharacterType>& types,
              std::span<const CharacterShot> shots) {
  studio.SetSize(static_cast<int>(SheetPixels.x), static_cast<int>(SheetPixels.y));
  for (std::size_t first = 0; first < types.size(); first += RowsPerSheet) {
    // The size grows with the number of shots, 10 for four and 15 for six, so a column covers the
    // same width of the world on every sheet. The camera is added anew each time because Clear
    // removes it with everything else.
    AddSheetCamera(studio.Scene(), 2.5f * static_cast<float>(shots.size()));
    for (int row = 0; row < RowsPerSheet && first + row < types.size(); ++row) {
      AddCharacterRow(studio.Scene(), types[first + row], shots, row);
    }
    // Sheets are numbered from 1: the one that starts with character 6 is 6 / 6 + 1 = 2.
    studio.Shoot(fmt::format("{}_{}", name, first / RowsPerSheet + 1));
    studio.Clear();
  }
}

}

void DrawCharacters(Studio& studio) {
  using enum ECharacterType;
  DrawRows(studio, "characters", ChosenCharacters(studio), CharacterShots);
  // The hero sheets have a fixed cast, so they are drawn only when no subjects were named.
  if (!studio.Subjects().empty()) return;
  const std::vector heroes{Archer, Paladin, Mage, Warrior, Warlock, Roge};
  DrawRows(studio, "hero_blows", heroes, HeroBlows);
  DrawRows(studio, "hero_moves", heroes, HeroMoves);
}

void DrawPortraits(Studio& studio) {
  studio.SetSize(static_cast<int>(SheetPixels.x), static_cast<int>(SheetPixels.y));
  for (const ECharacterType type : ChosenCharacters(studio)) {
    Content::SetUpHubStage(studio.Scene());
    studio.Scene().Instantiate(Content::CharacterViews().CharacterView(type)->Default);
    studio.Shoot(fmt::format("portrait_{}", EnumName(type)));
    studio.Clear();
  }
}

}
