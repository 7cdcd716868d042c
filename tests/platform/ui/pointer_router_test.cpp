/*
 * Plays a pointer, keyboard and wheel against a window and reads back which widgets answered. Each
 * pointer change runs one whole frame of the fixture, so a tap is a frame with the press followed
 * by one with the release. Widgets append to the shared `Clicks`, and `TakeClicks` empties it, so
 * a comparison covers only what happened since the last one and also fixes the order. Positions
 * are in pixels, with y growing upwards from the bottom.
 */
#include "platform/ui/interface_fixture.h"

namespace {

namespace Kit = Content::Kit;

using Pointing = InterfaceFixture;

const Vector2 ScreenMiddle(540, 960);

TEST_F(Pointing, AClickNeedsThePressAndTheReleaseOnOneEnabledButton) {
  Probe(Window, "Back");
  const auto button = Probe(Window, "Button").Size(200);
  // Lies over the middle of the button without being one itself, so the press has to pass on to
  // its parent.
  Kit::Panel(button, "Decoration").Size(100);

  Tap(ScreenMiddle);
  EXPECT_EQ(TakeClicks(), "Button");

  // Pressed on the button but released over "Back": neither may click.
  Point(ScreenMiddle, true);
  Point({10, 10}, false);
  button->SetInteractable(false);
  // A disabled button still covers "Back", so the tap must not fall through to it.
  Tap(ScreenMiddle);
  button->SetInteractable(true);
  Point(ScreenMiddle, true);
  // The button is gone before the release, which now meets "Back", a button that never got the
  // press.
  button.Object().Destroy();
  Step();
  Point(ScreenMiddle, false);
  EXPECT_EQ(TakeClicks(), "");
}

TEST_F(Pointing, AButtonThatSinksStillTakesAClickOnItsVeryEdge) {
  Probe(Window, "Button").Size(200)->Sinks = true;
  // Half of 200 is 100, so 99 both ways is just inside the corner.
  Tap(ScreenMiddle + 99.f);
  EXPECT_EQ(TakeClicks(), "Button");
}

TEST_F(Pointing, BesideTheScreenOnlyWhatCoversItAllIsReachedAtTheNearestEdge) {
  Probe(Window, "Back");
  // Against the left side, from 860 to 1060 high, in front of a button that fills the screen.
  Probe(Window, "Edge").Size(200).Left();
  // A point beside the screen counts as the nearest one on its edge: (-50, 500) becomes (0, 500)
  // and finds "Back". At (-50, 960) that is "Edge", which does not cover the screen, so nothing is
  // clicked, not even "Back" behind it.
  const struct {
    Vector2 Press, Release;
    const char* Clicks;
  } cases[] = {
      {{-50, 500}, {-50, 500}, "Back"}, {{1500, 1919}, {1500, 1919}, "Back"}, {{540, 2100}, {540, 2100}, "Back"},
      {{-50, 500}, {540, 500}, "Back"}, {{-50, 960}, {-50, 960}, ""},         {{100, 960}, {-50, 960}, ""},
  };
  for (const auto& [press, release, clicks] : cases) {
    Point(press, true);
    Point(release, false);
    EXPECT_EQ(TakeClicks(), clicks) << press.x << " " << press.y;
  }
}

TEST_F(Pointing, CanvasesAreHitByDistanceThenOrderThenTree) {
  Canvas& canvas = *Window.Get<Canvas>();
  canvas.SetCameraSpace(true);
  canvas.SetPlaneDistance(10);
  // Until sorting is overridden the nested canvas's 5 has no effect, and "Second" wins by coming
  // later in the tree.
  Canvas& first = Probe(Window, "First").Object().Add<Canvas>(5);
  Probe(Window, "Second");
  Tap(ScreenMiddle);
  first.SetOverrideSorting(true);
  Tap(ScreenMiddle);
  EXPECT_EQ(TakeClicks(), "SecondFirst");

  // A window that is not in camera space lies in front of one that is. At equal distance 10 the
  // order decides, 5 against 1, and at distance 5 the nearer window wins.
  SceneObject& other = NewWindow(1);
  Probe(other, "Other");
  Tap(ScreenMiddle);
  other.Get<Canvas>()->SetCameraSpace(true);
  other.Get<Canvas>()->SetPlaneDistance(10);
  Tap(ScreenMiddle);
  other.Get<Canvas>()->SetPlaneDistance(5);
  Tap(ScreenMiddle);
  EXPECT_EQ(TakeClicks(), "OtherFirstOther");
}

TEST_F(Pointing, AnInvisibleGroupBlocksUntilItIsToldNotTo) {
  const auto button = Probe(Window, "Button").Size(200);
  const auto cover = Kit::Backdrop(NewWindow(1));
  CanvasGroup& group = cover.Object().Add<CanvasGroup>();
  group.SetAlpha(0);

  // Alpha 0 hides the cover but does not let taps through, so the button cannot be reached
  // although nothing visible is in front of it.
  Tap(ScreenMiddle);
  EXPECT_EQ(TakeClicks(), "");
  EXPECT_FALSE(Router.VisibleRect(cover));
  EXPECT_FALSE(Router.PointThatReaches(button));

  group.SetBlocksRaycasts(false);
  Tap(ScreenMiddle);
  EXPECT_EQ(TakeClicks(), "Button");
}

TEST_F(Pointing, APopupShieldsWhatIsBeneathAndItsEmptySpaceIsBesideThePanel) {
  Probe(Window, "Beneath");
  const Kit::PopupFrame popup = Kit::Popup(NewWindow(1), {960, 900});
  popup.EmptySpace.OnClick.AddListener([this] { Clicks += "Empty"; });

  Tap(ScreenMiddle);
  EXPECT_EQ(TakeClicks(), "");
  // Asks the router for a point that the panel leaves free; `value` throws if there is none.
  Tap(Router.PointThatReaches(popup.EmptySpace.Object()).value());
  EXPECT_EQ(TakeClicks(), "Empty");
}

TEST_F(Pointing, TheTabThatComesOnReportsLastAndASecondTapLeavesItOn) {
  const auto row = Kit::Row(Window, "");
  const auto left = Kit::Tab(row, "", ""), right = Kit::Tab(row, "", "");
  // Switched on before the listeners are added, so this change is not written down.
  left->SetIsOn(true);
  left->OnValueChanged.AddListener([this](bool isOn) { Clicks += isOn ? "L+" : "L-"; });
  right->OnValueChanged.AddListener([this](bool isOn) { Clicks += isOn ? "R+" : "R-"; });

  TapOn(right);
  TapOn(right);

  EXPECT_EQ(TakeClicks(), "L-R+");
  EXPECT_TRUE(right.Object().Find("On")->ActiveSelf());
  EXPECT_FALSE(left.Object().Find("On")->ActiveSelf());
}

TEST_F(Pointing, AFieldTakesKeysOnlyBetweenATapOnItAndAPressElsewhere) {
  const auto field = Kit::TextField(Window, "");
  field->OnEndEdit.AddListener([this](const std::string& text) { Clicks += text; });
  // Gives each piece of text a frame of its own, as the field handles input once per step.
  const auto type = [this](const char* text) {
    Stage.Input().Type(text);
    Step();
  };

  type("early");
  TapOn(field);
  // The last letter takes two bytes in UTF-8, and one backspace has to remove it whole.
  type("2.5я");
  Stage.Input().PressKey(EKey::Backspace);
  Step();
  Tap({10, 10});
  type("late");

  EXPECT_EQ(field->Value(), "2.5");
  EXPECT_EQ(TakeClicks(), "2.5");
}

/// Ten rows of 100 in a view 400 high, from y 0 to 400.
struct Scrolling : InterfaceFixture {
  Scrolling() {
    for (int i = 0; i < 10; ++i) Probe(List.Content().Object(), std::to_string(i)).Size(100);
  }

  // Distance from the top in canvas units; the range is 1000 - 400 = 600.
  float Scrolled() { return List.Progress() * List.Range(); }
  SceneObject& Row(int index) { return *List.Content().Object().Children().at(index); }

  ScrollRect& List = Kit::ScrollList(Window, "", 0, 0).Size(400).BottomLeft();
};

TEST_F(Scrolling, ADragScrollsAndCancelsTheClickButATrembleDoesNot) {
  // Height 150 is 250 below the view's top, in row 2. Moving by 8 still counts as a click, moving
  // by 150 does not.
  Point({200, 150}, true);
  Point({200, 158}, true);
  Point({200, 158}, false);
  EXPECT_EQ(TakeClicks(), "2");
  EXPECT_EQ(Scrolled(), 0);

  Point({200, 150}, true);
  Point({200, 300}, true);
  // Holding still before the release lets the speed die down, so the list stays at 150 and does
  // not glide on.
  Step(30);
  Point({200, 300}, false);
  Step(30);
  EXPECT_EQ(TakeClicks(), "");
  EXPECT_NEAR(Scrolled(), 150, 0.1f);
}

TEST_F(Scrolling, AFlickGlidesOnWhileTimeIsStoppedUntilAPress) {
  Stage.Time().SetTimeScale(0);
  for (const float y : {100, 125, 150}) Point({200, y}, true);
  Point({200, 150}, false);
  Step(5);
  Point({200, 150}, true);
  const float caught = Scrolled();
  Step(5);

  // The drag itself covered only 50; the rest is gliding, which goes on although the time scale is
  // 0.
  EXPECT_GT(caught, 100);
  EXPECT_EQ(Scrolled(), caught);
}

TEST_F(Scrolling, RowsOutOfViewCannotBeTappedUntilScrolledIn) {
  List.SetVerticalNormalizedPosition(0);
  // At the bottom of the list row 5 lies from 400 to 500, just above the view, so this point is on
  // the row but cut off.
  Tap({200, 420});
  EXPECT_EQ(TakeClicks(), "");
  EXPECT_FALSE(Router.VisibleRect(Row(5)));

  for (const int row : {1, 8}) {
    Router.ScrollIntoView(Row(row));
    Tap(Router.PointThatReaches(Row(row)).value());
  }
  EXPECT_EQ(TakeClicks(), "18");
  // Scrolls no further than needed: row 8 ends at 900, and 900 - 400 = 500 puts it at the lower
  // edge.
  EXPECT_NEAR(Scrolled(), 500, 0.1f);
}

TEST_F(Scrolling, TheWheelStopsAtTheEndsAndAShrinkingListStaysInView) {
  Stage.Input().MovePointer({200, 200});
  Stage.Input().TurnWheel(-100);
  Step();
  EXPECT_EQ(List.VerticalNormalizedPosition(), 0);

  // Counting upwards works because destroyed rows keep their places among the children until the
  // next step removes them.
  for (int row = 2; row < 10; ++row) Row(row).Destroy();
  Step();
  // The two rows left are shorter than the view and have to sit at its top, with row 0 from 300 to
  // 400.
  Tap({200, 350});
  EXPECT_EQ(TakeClicks(), "0");

  // Whoever glides to a position must see it arrive, even in a list with nothing to scroll.
  List.SetVerticalNormalizedPosition(0.25f);
  EXPECT_EQ(List.VerticalNormalizedPosition(), 0.25f);
}

}
