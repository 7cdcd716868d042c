/*
 * Compares the screen rectangles that anchors, grids, columns, rows and scroll views produce with
 * sides worked out by hand. Screen y grows upwards from the bottom edge, so a distance from the
 * top is subtracted from the screen's height. The tests read rectangles straight after changing
 * the tree or the screen, without stepping a frame, so a layout has to be up to date whenever it
 * is asked for.
 */
#include "platform/ui/canvas_layers.h"
#include "platform/ui/interface_fixture.h"

namespace {

namespace Kit = Content::Kit;

using Layouts = InterfaceFixture;

// Rounds to whole pixels, so that small float errors from scaling and turning do not break an
// exact comparison.
std::vector<float> SidesOf(RectTransform& transform) {
  const Rect rect = transform.ScreenRect();
  return {std::round(rect.X), std::round(rect.Y), std::round(rect.Width), std::round(rect.Height)};
}

using Sides = std::vector<float>;

TEST_F(Layouts, AnchoredRectanglesKeepToTheirEdgesOnATallerSmallerScreen) {
  const auto sizedFirst = Kit::Area(Window, "").Size(200, 100).TopRight(40, 20);
  const auto pinnedFirst = Kit::Area(Window, "").TopRight(40, 20).Size(200, 100);
  const auto strip = Kit::Area(Window, "").BottomStrip(60, 100, 20);
  const auto rest = Kit::Area(Window, "").Fill({0, 400, 80, 200});
  // Half the width gives a canvas unit half a pixel. The first rectangle ends 20 pixels from the
  // right and 10 from the top: x = 540 - 20 - 100 = 420, y = 1200 - 10 - 50 = 1140.
  Stage.Screen().FitInto(540, 1200);

  EXPECT_EQ(SidesOf(sizedFirst), (Sides{420, 1140, 100, 50}));
  EXPECT_EQ(SidesOf(pinnedFirst), SidesOf(sizedFirst));
  EXPECT_EQ(SidesOf(strip), (Sides{10, 30, 520, 50}));
  // The insets are left, top, right and bottom: 540 - 40 = 500 wide and 1200 - 200 - 100 = 900
  // high.
  EXPECT_EQ(SidesOf(rest), (Sides{0, 100, 500, 900}));
}

TEST_F(Layouts, ScreenPointsConvertThroughScaledAndTurnedParents) {
  const auto layer = Kit::Area(Window, "").Size(400).TopLeft(100, 100).Turned(90);
  layer.Object().SetLocalScale(Vector3(2));
  const auto middle = Kit::Area(layer, "").Size(10);
  const auto cornered = Kit::Area(layer, "").Size(10).BottomRight();

  middle->SetAnchoredPosition(layer->ScreenToLocal({500, 700}));
  cornered->MoveToScreenPoint({500, 700});

  // A side of 10 is doubled by the parent to 20 and centred on the point: 500 - 10 and 700 - 10.
  EXPECT_EQ(SidesOf(middle), (Sides{490, 690, 20, 20}));
  EXPECT_EQ(SidesOf(cornered), SidesOf(middle));
  // A scale of zero cannot be inverted, so not even the middle of the unscaled layer may count as
  // inside.
  layer.Object().SetLocalScale(Vector3(0));
  EXPECT_FALSE(layer->ContainsScreenPoint({300, 1620}));
}

TEST_F(Layouts, GridFollowsSiblingOrderSkipsHiddenCellsAndCentresAShortRow) {
  const auto grid = Kit::Grid(Window, "", {100, 100}, {20, 10}).Size(350, 0).TopLeft().Fitted();
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(&*Kit::Area(grid, ""));
  cells[1]->Object().SetActive(false);
  cells[4]->Object().SetSiblingIndex(0);

  // Three cells and two gaps take 340 of 350, which leaves 5 on each side. The visible order is 4,
  // 0, 2 and then 3, alone in the second row at (350 - 100) / 2 = 125.
  EXPECT_EQ(SidesOf(*cells[4]), (Sides{5, 1820, 100, 100}));
  EXPECT_EQ(SidesOf(*cells[2]), (Sides{245, 1820, 100, 100}));
  EXPECT_EQ(SidesOf(*cells[3]), (Sides{125, 1710, 100, 100}));
  EXPECT_EQ(SidesOf(grid), (Sides{0, 1710, 350, 210}));
}

TEST_F(Layouts, ColumnGrowsWithANestedGridAndAWrappedText) {
  const auto column = Kit::Column(Window, "", 10).Size(200, 0).TopLeft().Stretching().Fitted();
  const auto grid = Kit::Grid(column, "", {100, 100}, {0, 0}).Fitted();
  const auto text = Kit::Label(column, "", "wrapped onto lines", 40).Wrapped();
  const auto last = Kit::Area(column, "").Size(50);
  // Added after the column is complete: three cells in a width of 200 make two rows, and the
  // grid's 200 pushes down what follows.
  for (int i = 0; i < 3; ++i) Kit::Area(grid, "");

  const float textHeight = std::round(2 * 40 * 1.22f);
  EXPECT_EQ(SidesOf(last), (Sides{0, 1920 - 200 - 10 - textHeight - 10 - 50, 200, 50}));
  EXPECT_EQ(text->Lines().FontSize, 40);
}

TEST_F(Layouts, TextGivesWayInARowThatIsTooShortAndRecovers) {
  const auto price = Kit::IconLabel(Window, "", nullptr, "1 000 000 000", 40).Size(240, 60).BottomLeft();

  EXPECT_EQ(SidesOf(price->Icon.Transform()), (Sides{0, 1, 58, 58}));
  EXPECT_NEAR(price->Label.Transform().ScreenRect().Max().x, 240, 0.01f);
  EXPECT_LT(price->Label.Lines().FontSize, 40);

  price->Label.SetText("5");
  // The short text no longer fills the row, so the icon moves in from the left edge and the font
  // returns to full size.
  EXPECT_GT(price->Icon.Transform().ScreenRect().X, 60);
  EXPECT_EQ(price->Label.Lines().FontSize, 40);
}

TEST_F(Layouts, OnlyTheCellsInViewOfALongGridAreListed) {
  ScrollRect& view = Kit::ScrollGrid(Window, "", {100, 100}, {0, 0}, 0).Size(500, 400);
  for (int i = 0; i < 1000; ++i) Kit::Area(view.Content().Object(), "");
  view.SetVerticalNormalizedPosition(0.5f);

  // The view shows 5 columns by 4 rows, 20 cells; the limit of 40 leaves room for cut rows and the
  // view's own rectangles.
  EXPECT_LT(CanvasLayers(Stage).at(0).Rects.size(), 40u);
  // Halfway down, the offset is (20000 - 400) / 2 = 9800, and cell 500 starts row 100 at 10000,
  // inside the view.
  EXPECT_TRUE(Router.VisibleRect(*view.Content().Object().Children()[500]));
}

}
