#include <fmt/core.h>

#include "content/characters/characters.h"
#include "content/characters/clips.h"
#include "content/hub_stage/hub_stage.h"
#include "platform/core/lists.h"
#include "platform/scene/animator.h"
#include "platform/scene/camera.h"
#include "platform/scene/contour.h"
#include "sheets/sheets.h"

namespace Sheets {
namespace {

using Common::Character::CharacterView;
using Common::Character::ECharacterType;

constexpr int RowsPerSheet = 6;
const Vector2 SheetPixels{1080, 1920};

/// One column of a sheet.
struct CharacterShot {
  const char* State;
  /// As a share of the clip.
  float Moment;
  float Yaw;
  bool IsTarget = false;
};

constexpr CharacterShot CharacterShots[] = {
    {"Idle", 0, 180}, {"Walk", 0.25f, 0, true}, {"Attack", 0.5f, 110}, {"Die", 1, 180}};

std::vector<ECharacterType> ChosenCharacters(const Studio& studio) {
  std::vector<ECharacterType> chosen;
  for (const auto& [type, views] : Content::CharacterViews().CharactersViews) {
    if (studio.Subjects().empty() || Contains(studio.Subjects(), std::string(EnumName(type)))) chosen.push_back(type);
  }
  return chosen;
}

/// Looks down at the battle's angle.
Camera& AddSheetCamera(Scene& scene) {
  SceneObject& object = scene.CreateObject("Camera");
  object.SetLocalRotation(Euler({38, -20, 0}));
  object.SetLocalPosition(object.Forward() * -40.0f);
  Camera& camera = object.Add<Camera>();
  camera.OrthographicSize = 10;
  camera.Background = Rgb(0xc9aa72);
  return camera;
}

void AddCharacterRow(Scene& scene, const Camera& camera, ECharacterType type, int row) {
  float column = 0.5f;
  for (const CharacterShot& shot : CharacterShots) {
    const Ray ray = camera.ScreenPointToRay(
        SheetPixels * Vector2(column++ / std::size(CharacterShots), 1 - (row + 0.8f) / RowsPerSheet));
    CharacterView& view = scene.Instantiate(Content::CharacterViews().CharacterView(type)->GameView);
    view.Object().SetLocalPosition(ray.Origin - ray.Direction * (ray.Origin.y / ray.Direction.y));
    view.Object().SetLocalRotation(Euler({0, shot.Yaw, 0}));
    view.Object().SetLocalScale(Vector3(Content::Figures::Manner().Size));
    view.Contour.SetOutlineWidth(shot.IsTarget ? 1.6f : 0);
    view.Animator.Play(shot.State);
    view.Animator.Play(shot.State, shot.Moment * view.Animator.State().Clip.Length);
  }
}

}

void DrawCharacters(Studio& studio) {
  studio.SetSize(static_cast<int>(SheetPixels.x), static_cast<int>(SheetPixels.y));
  const std::vector<ECharacterType> chosen = ChosenCharacters(studio);
  for (std::size_t first = 0; first < chosen.size(); first += RowsPerSheet) {
    const Camera& camera = AddSheetCamera(studio.Scene());
    for (int row = 0; row < RowsPerSheet && first + row < chosen.size(); ++row) {
      AddCharacterRow(studio.Scene(), camera, chosen[first + row], row);
    }
    studio.Shoot(fmt::format("characters_{}", first / RowsPerSheet + 1));
    studio.Clear();
  }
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
