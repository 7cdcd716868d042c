/*
 * Plays the game at random until a move fails. Play draws one weighted move after another through
 * MakeMove, and the driver carries each out by stepping the game; an exception on the way ends the
 * run, with move and seed added to its message. Aimed taps go through LookAround, which lists what
 * a pointer can reach and checks the texts it passes, and Choose, which picks one. The draws share
 * one generator, so adding, dropping or reordering a draw changes what a given seed plays from
 * there on.
 */
#include "playtest/monkey.h"

#include "platform/scene/collider.h"
#include "platform/ui/canvas_layers.h"
#include "platform/ui/input_field.h"
#include "playtest/player.h"

namespace Playtest {

using Common::GameMode::EGameType;

namespace {

/// The longest frame that the game does not cut short.
constexpr int StepsInSlowFrame = 6;

// Climbs to the nearest object, itself included, that has a canvas attached, or else to the root.
// The result is thus the object or one of its ancestors, which KindOf relies on.
const SceneObject& WindowOf(const SceneObject& object) {
  const RectTransform* transform = object.Get<RectTransform>();
  return (transform && transform->Attached.Canvas) || !object.Parent() ? object : WindowOf(*object.Parent());
}

// Builds the path from the window down, leaving whole-number names blank so that list entries
// share a kind: "3" under "LootBox" in the window "Shop" gives "Shop/LootBox/". The window must be
// the object or an ancestor, or the climb ends in a null parent.
std::string KindOf(const SceneObject& object, const SceneObject& window) {
  if (&object == &window) return window.Name();
  return KindOf(*object.Parent(), window) + "/" + (ParseInteger(object.Name()) ? "" : object.Name());
}

// A kind begins with its window's name, so the first two tests match windows and the last two
// match the end of the path.
bool InterruptsBattle(std::string_view kind) {
  return kind.starts_with("PauseButton") || kind.starts_with("HeroInfoButton") || kind.ends_with("ExitButton") ||
         kind.ends_with("Purple");
}

/// A missing translation shows as its key between two number signs.
void CheckTranslated(const Text& text) {
  // Both forms need two signs, so a text such as "#1" passes.
  if (std::ranges::count(text.Value(), '#') < 2 || std::ranges::count(text.PlainText(), '#') < 2) return;
  throw Failure(Format("{0} shows \"{1}\"", KindOf(text.Object(), WindowOf(text.Object())), text.PlainText()));
}

}

void Monkey::Play(int moves) {
  if (!_driver.IsRunning()) _driver.Start();
  for (int move = 1; move <= moves; ++move) {
    // The wait for a scene change is inside the try as well, so a failure there is reported under
    // the move that was about to come. Moves count from 1 in each call of Play.
    try {
      // Taps on the loading overlay all do the same, so most of it is sat out.
      while (_driver.IsChangingScene() && !OneIn(10)) _driver.Step(StepsInSlowFrame);
      MakeMove();
    } catch (const std::exception& failure) {
      throw Failure(Format("At move {0} of seed {1}: {2}", move, _driver.Seed, failure.what()));
    }
  }
}

// Success is a plain return: a wait that runs out of patience throws. Classic is also the mode
// that StartBattle falls back on.
void Monkey::ProveNoDeadEnd() {
  StartBattle(EGameType::Classic);
  _driver.UntilPhase(Game::WorldState::EWorldState::Battle);
}

std::string Monkey::Report() const {
  std::string lines;
  for (const auto& [window, taps] : _tapsByWindow) lines += Format("Taps on {0}: {1}\n", window, taps);
  return lines;
}

void Monkey::MakeMove() {
  struct Move {
    int Weight;
    void (Monkey::*Make)();
  };
  // The weights are relative and need no fixed sum, but a new entry shifts which move a draw lands
  // on, and so changes the play of every seed.
  static constexpr Move Moves[] = {
      {680, &Monkey::TapTarget},    {80, &Monkey::TapAnywhere}, {40, &Monkey::TapWorldObject}, {50, &Monkey::Drag},
      {30, &Monkey::TurnWheel},     {30, &Monkey::PressKey},    {20, &Monkey::Type},           {45, &Monkey::Wait},
      {8, &Monkey::WatchBattle},    {8, &Monkey::MoveClock},    {6, &Monkey::VisitBackground}, {2, &Monkey::Resize},
      {2, &Monkey::StartAnyBattle}, {1, &Monkey::Restart}};
  int weights = 0;
  for (const Move& move : Moves) weights += move.Weight;
  // The weights add up to 1002, so the draw is 0 to 1001. A draw of 700 leaves 20 after TapTarget
  // and -60 after TapAnywhere, which is then made; only 1001 reaches Restart. As the draw stays
  // below the sum, some move is always made.
  int draw = _random.Range(0, weights);
  for (const Move& move : Moves) {
    draw -= move.Weight;
    if (draw < 0) return (this->*move.Make)();
  }
}

void Monkey::TapTarget() {
  std::vector<Target> targets = LookAround();
  // Or hardly a battle would be seen to its end.
  if (!OneIn(8)) std::erase_if(targets, [](const Target& target) { return InterruptsBattle(target.Kind); });
  // The filter can leave nothing during a fight, and Choose needs at least one target to pick
  // from.
  if (targets.empty()) return Wait();

  const Target target = Choose(std::move(targets));
  // Counts a burst as one, for the window seen before its first tap. Later taps of the burst go to
  // the same point, whatever has opened there since.
  ++_tapsByWindow[target.Window];
  for (int taps = OneIn(4) ? _random.Range(2, 7) : 1; taps > 0; --taps) TapAt(target.Point);
  // Otherwise the next move comes while this one's animation has only just begun.
  if (OneIn(2)) Idle(_random.Range(0.0f, 0.4f));
}

void Monkey::TapAnywhere() { TapAt(PointOnScreen()); }

void Monkey::TapWorldObject() {
  const std::vector<Collider*> colliders = _driver.Game().Scene().FindActive<Collider>();
  if (colliders.empty() || !_driver.TryTap(_random.Pick(colliders)->Object())) TapAnywhere();
}

void Monkey::Drag() {
  const Vector2 from = PointOnScreen();
  const Vector2 to = PointOnScreen();
  Input& input = _driver.Game().Scene().Input();
  // At least 1, so the division below never has a zero divisor. With 4 steps the pointer is at 0,
  // 0.25, 0.5, 0.75 and 1 of the way, which takes five frames.
  const int steps = _random.Range(1, 8);
  for (int step = 0; step <= steps; ++step) {
    // Moved before it is held, so that the press begins at the start point and not where the last
    // move left the pointer.
    input.MovePointer(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    input.SetPointerHeld(true);
    _driver.Step();
  }
  // Now and then the finger stays down through whatever comes next.
  input.SetPointerHeld(OneIn(5));
  _driver.Step();
}

void Monkey::TurnWheel() {
  Input& input = _driver.Game().Scene().Input();
  input.MovePointer(PointOnScreen());
  input.TurnWheel(_random.Range(-12.0f, 12.0f));
  _driver.Step();
}

void Monkey::PressKey() {
  const auto keys = EnumValues<EKey>();
  _driver.Key(keys[_random.Range(0, CountOf(keys))]);
}

void Monkey::Type() {
  // Zero, a negative, the largest signed 32-bit number, one too large for it, a fraction, a blank,
  // letters beyond ASCII, markup with a placeholder, and a byte that is never valid UTF-8.
  static const std::vector<std::string> Odd = {"0", "-3", "2147483647", "99999999999", "1.5",
                                               " ", "Ёж", "<b>{0}",     "\xff"};
  const std::vector<InputField*> fields = _driver.Game().Scene().FindActive<InputField>();
  if (!fields.empty()) _driver.TryTap(_random.Pick(fields)->Object());
  // Typed even when there is no field or the tap on it missed, so the game also meets input that
  // nothing asked for.
  _driver.Type(OneIn(3) ? _random.Pick(Odd) : std::to_string(_random.Range(1, 40)));
  if (OneIn(2)) _driver.Key(EKey::Return);
}

void Monkey::Wait() { Idle(_random.Range(0.0f, 2.0f)); }

void Monkey::StartAnyBattle() {
  const auto modes = EnumValues<EGameType>();
  if (!_driver.IsInBattle()) StartBattle(modes[_random.Range(0, CountOf(modes))]);
}

// Outside a battle the time is 0, for which Idle runs no frame.
void Monkey::WatchBattle() { Idle(_driver.IsInBattle() ? _random.Range(0.0f, 40.0f) : 0); }

void Monkey::MoveClock() {
  // From a second to four months, each order of magnitude as often as the next.
  const int seconds = _random.Range(1, 2 << _random.Range(0, 23));
  _driver.Clock.Move(std::chrono::seconds(OneIn(3) ? -seconds : seconds));
  _driver.Step();
}

void Monkey::VisitBackground() {
  _driver.Game().SetInBackground(true);
  // The clock moves without a step, as the game does not run meanwhile. The largest bound is 2 <<
  // 16, or 131072 seconds, so an absence lasts up to about 36 hours.
  _driver.Clock.Move(std::chrono::seconds(_random.Range(0, 2 << _random.Range(0, 17))));
  if (OneIn(20)) return Restart();
  _driver.Game().SetInBackground(false);
  _driver.Step(StepsInSlowFrame);
}

void Monkey::Resize() {
  // Drawn in a statement of its own: the order in which a call's arguments are evaluated is
  // unspecified, and two draws in one call could swap between compilers and change what a seed
  // does.
  const int width = _random.Range(200, 2000);
  _driver.SetSize(width, _random.Range(200, 2400));
  _driver.Step();
}

void Monkey::Restart() { _driver.Start(); }

void Monkey::StartBattle(EGameType mode) {
  Player player(_driver);
  // The developer panel can set a chapter before the first, which locks every mode until the next start.
  if (_driver.Options.DeveloperTools && player.Amount(Common::Currency::ECurrencyType::Stage) < 1) Restart();
  player.ReturnToMainMenu();
  // Player::StartBattle throws on a mode that is locked or too dear, so that is asked first. It is
  // asked in the main menu, since claiming a result on the way can change the amounts.
  player.StartBattle(player.CanStart(mode) ? mode : EGameType::Classic);
}

std::vector<Monkey::Target> Monkey::LookAround() {
  const std::vector<CanvasLayer> layers = CanvasLayers(_driver.Game().Scene());
  std::vector<Target> targets;
  for (const CanvasLayer& layer : layers) {
    for (const PlacedRect& placed : layer.Rects) {
      const RectTransform::Attachments& attached = placed.Transform->Attached;
      // Comes before the filters below, so texts on disabled or covered elements are checked too.
      if (const auto* text = dynamic_cast<const Text*>(attached.Graphic)) CheckTranslated(*text);
      if (!attached.Target || !attached.Target->Interactable()) continue;

      const Vector2 point = PointIn(Intersection(placed.ToScreen.Bounds(placed.Local), placed.Clip));
      const SceneObject* hit = FrontmostAt(layers, point);
      // The hit may be a label or icon on the button, hence the search upwards. A partly covered
      // target is listed only when its random point falls on a free spot, so it can be absent from
      // one look and present in the next.
      if (!hit || hit->GetInParents<PointerTarget>() != attached.Target) continue;
      const SceneObject& window = WindowOf(placed.Transform->Object());
      targets.push_back({window.Name(), KindOf(placed.Transform->Object(), window), point});
    }
  }
  return targets;
}

Monkey::Target Monkey::Choose(std::vector<Target> targets) {
  // The kind first, or a long list would outweigh the button that closes it.
  std::vector<std::string> kinds;
  for (const Target& target : targets) {
    if (!Contains(kinds, target.Kind)) kinds.push_back(target.Kind);
  }
  // Thirty entries of one list and one close button make two kinds, so the close button gets half
  // the picks and not one in 31. The reference points into kinds, so it stays valid while targets
  // shrinks.
  const std::string& kind = _random.Pick(kinds);
  std::erase_if(targets, [&kind](const Target& target) { return target.Kind != kind; });
  return _random.Pick(targets);
}

Vector2 Monkey::PointIn(const Rect& area) {
  // Braces evaluate their values from left to right, so x is drawn before y with any compiler.
  return area.Min() + area.Size() * Vector2{_random.Value(), _random.Value()};
}

Vector2 Monkey::PointOnScreen() {
  // The pointer can also be in the bars beside the picture.
  const Vector2 size = _driver.Game().Scene().Screen().Size();
  return PointIn({-0.05f * size.x, 0, 1.1f * size.x, size.y});
}

void Monkey::TapAt(Vector2 screenPoint) { _driver.Tap(_driver.ToPicture(screenPoint)); }

void Monkey::Idle(float seconds) {
  // Frames of every length, as on a busy machine. The long ones also make waiting cheap.
  const int steps = OneIn(4) ? _random.Range(1, StepsInSlowFrame) : StepsInSlowFrame;
  // A quarter of a second is 15 steps; in frames of 6 it goes 15, 9, 3 and stops after three
  // frames, having run 18 steps. The overrun is always less than one frame.
  for (float left = seconds * StepsPerSecond; left > 0; left -= static_cast<float>(steps)) _driver.Step(steps);
}

}
