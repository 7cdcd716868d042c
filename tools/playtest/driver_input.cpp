/*
 * Finds objects of the running scene by path and acts on them through the pointer and the
 * keyboard. A path becomes a list of active objects, an object becomes a point on the screen that
 * reaches it, and the point becomes frames with the pointer held or released. Each such input runs
 * at least one frame, so objects can move or vanish between a press and its release. Callers give
 * points in picture pixels, which are converted to the screen's own coordinates before use.
 */
#include <algorithm>

#include "battle/ui/ui_enums.h"
#include "hub/ui/ui_enums.h"
#include "platform/scene/camera.h"
#include "platform/scene/collider.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "playtest/driver.h"

namespace Playtest {
namespace {

struct Match {
  SceneObject* Object;
  int Depth;
};

// `next` is the first name still to be found on the way down. For "Result/ClaimRewardButton" it
// becomes 1 below a `Result`, and objects with other names in between leave it unchanged. An
// inactive object hides everything under it.
void CollectMatches(const SceneObject& parent, const std::vector<std::string_view>& names, std::size_t next, int depth,
                    std::vector<Match>& matches) {
  for (SceneObject* child : parent.Children()) {
    if (!child->ActiveSelf()) continue;
    const bool fits = child->Name() == names[next];
    const bool isLast = next + 1 == names.size();
    if (fits && isLast) matches.push_back({child, depth});
    // The search goes on below a full match with the same last name, so a nested object of that
    // name is found as well.
    CollectMatches(*child, names, fits && !isLast ? next + 1 : next, depth + 1, matches);
  }
}

bool NamesWindow(std::string_view path) {
  return ParseEnum<Meta::UI::EUIMetaWindow>(path) || ParseEnum<Game::UI::EUIGameWindow>(path);
}

void CollectTexts(const SceneObject& object, std::string& texts) {
  if (const Text* text = object.Get<Text>(); text && !text->Value().empty()) {
    texts += (texts.empty() ? "" : " ") + text->PlainText();
  }
  for (const SceneObject* child : object.Children()) {
    if (child->ActiveSelf()) CollectTexts(*child, texts);
  }
}

}

std::vector<SceneObject*> Driver::FindAll(std::string_view path) {
  std::vector<Match> matches;
  CollectMatches(Game().Scene().Root(), Split(path, '/'), 0, 0, matches);
  // A stable sort keeps objects of equal depth in the order of the tree, so `Find` gives the same
  // one each time.
  std::ranges::stable_sort(matches, [](const Match& a, const Match& b) { return a.Depth < b.Depth; });
  std::vector<SceneObject*> objects;
  for (const Match& match : matches) objects.push_back(match.Object);
  return objects;
}

SceneObject& Driver::Find(std::string_view path) {
  const std::vector<SceneObject*> objects = FindAll(path);
  if (objects.empty()) throw Failure(Format("Nothing active is called {0}", path));
  return *objects.front();
}

bool Driver::IsShown(std::string_view path) {
  const std::vector<SceneObject*> objects = FindAll(path);
  return std::ranges::any_of(objects, [&](SceneObject* object) {
    // The button that opens a window has its name too, but no canvas.
    if (NamesWindow(path) && !object->Get<Canvas>()) return false;
    // An object without a `RectTransform` is not part of the interface, and being active is enough
    // for it.
    return !object->Get<RectTransform>() || Game().Pointer().VisibleRect(*object);
  });
}

std::string Driver::TextOf(std::string_view path) {
  std::string texts;
  CollectTexts(Find(path), texts);
  return texts;
}

bool Driver::CanTap(std::string_view path) {
  return std::ranges::any_of(FindAll(path), [this](SceneObject* object) { return PointToTap(*object).has_value(); });
}

void Driver::Tap(std::string_view path) { TryTap(WaitToTap(path)); }

bool Driver::TryTap(std::string_view path) {
  const std::vector<SceneObject*> objects = FindAll(path);
  // The search stops at the first object that takes the tap. Those that fail before it run no
  // frame, so the pointers in the list are not outdated by a step.
  return std::ranges::any_of(objects, [this](SceneObject* object) { return TryTap(*object); });
}

bool Driver::TryTap(SceneObject& target) {
  const std::optional<Vector2> point = PointToTap(target);
  if (!point) return false;
  // The frame of the press may destroy the target, and the handle shows whether it is still there.
  // If it is gone or can no longer be reached, the finger lifts where it went down.
  const Handle<SceneObject> pressed = target;
  StepPointer(*point, true);
  // The finger follows a target that is still moving into its place.
  StepPointer((pressed ? PointToTap(*pressed) : std::nullopt).value_or(*point), false);
  return true;
}

void Driver::Tap(Vector2 point) {
  StepPointer(ToScreen(point), true);
  StepPointer(ToScreen(point), false);
}

void Driver::Drag(std::string_view path, Vector2 distance) {
  const std::optional<Rect> shown = Game().Pointer().VisibleRect(Find(path));
  if (!shown) throw Failure(Format("{0} is not shown", path));
  Drag(ToPicture(shown->Center()), distance);
}

void Driver::Drag(Vector2 from, Vector2 distance) {
  constexpr int Steps = 10;
  // Eleven held frames run from the start to the end, both included: a distance of 100 moves by 10
  // a frame. The release follows at the end point in a frame of its own.
  for (int step = 0; step <= Steps; ++step) {
    StepPointer(ToScreen(from + distance * static_cast<float>(step) / static_cast<float>(Steps)), true);
  }
  StepPointer(ToScreen(from + distance), false);
}

void Driver::Key(EKey key) {
  Game().Scene().Input().PressKey(key);
  Step();
}

void Driver::Type(std::string_view text) {
  Game().Scene().Input().Type(text);
  Step();
}

// The screen counts y upwards and the picture downwards. In a picture 960 high, a window y of 100
// becomes 860. `ToScreen` undoes the same steps in reverse.
Vector2 Driver::ToPicture(Vector2 screenPoint) {
  const Vector2 inWindow = screenPoint + Game().Scene().Screen().Viewport().Min();
  return {inWindow.x, static_cast<float>(_height) - inWindow.y};
}

Vector2 Driver::ToScreen(Vector2 picturePoint) {
  return Vector2(picturePoint.x, static_cast<float>(_height) - picturePoint.y) -
         Game().Scene().Screen().Viewport().Min();
}

std::optional<Vector2> Driver::PointToTap(SceneObject& target) {
  // An object with a collider is aimed at by its projected centre, and the only test is whether
  // that lies on the screen.
  if (const Collider* collider = target.Get<Collider>()) {
    const Vector2 point = Game().Scene().MainCamera()->WorldToScreenPoint(target.TransformPoint(collider->Center));
    const Vector2 screen = Game().Scene().Screen().Size();
    return Rect{0, 0, screen.x, screen.y}.Contains(point) ? std::optional(point) : std::nullopt;
  }
  PointerRouter& pointer = Game().Pointer();
  // Scrolling comes first, so that an entry further down a list can be reached. Even `CanTap` can
  // therefore move a list.
  pointer.ScrollIntoView(target);
  const std::optional<Vector2> point = pointer.PointThatReaches(target);
  const PointerTarget* receiver = point ? pointer.TargetAt(*point) : nullptr;
  return receiver && receiver->Interactable() ? point : std::nullopt;
}

SceneObject& Driver::WaitToTap(std::string_view path) {
  constexpr int OpeningSteps = StepsPerSecond;
  constexpr int SceneChangeSteps = 10 * StepsPerSecond;
  // Only steps outside a scene change count as settled. With no change the wait gives up after one
  // second; a change that takes 3 seconds extends it to 4, and 10 seconds is the limit in any
  // case.
  for (int step = 0, settled = 0; step < SceneChangeSteps && settled < OpeningSteps; ++step) {
    for (SceneObject* object : FindAll(path)) {
      if (PointToTap(*object)) return *object;
    }
    Step();
    if (!IsChangingScene()) ++settled;
  }
  throw Failure(Format("{0} cannot be tapped: it is {1}", path, IsShown(path) ? "covered or disabled" : "not shown"));
}

// Each call runs a frame, so the game sees a press and its release as separate states.
void Driver::StepPointer(Vector2 screenPoint, bool isHeld) {
  Input& input = Game().Scene().Input();
  input.MovePointer(screenPoint);
  input.SetPointerHeld(isHeld);
  Step();
}

}
