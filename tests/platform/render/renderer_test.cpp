/*
 * Draws small scenes and reads single pixels back to check position, covering and clipping. The
 * fixture holds a window, a renderer and a scene with one square; `DrawSquare` places it and
 * draws, and `At` reads the frame just drawn. Pixel rows count from the bottom, as OpenGL does, so
 * a larger y is higher up. The last test needs a larger window and builds its own set.
 */
#include "platform/render/renderer.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "platform/device/window.h"
#include "platform/scene/camera.h"
#include "platform/scene/mesh_builder.h"
#include "platform/scene/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_art.h"

namespace {

/// A red square on blue, in a window that is wider than the game's screen. A world unit is ten pixels.
struct Drawing : testing::Test {
  using Pixel = std::array<int, 3>;
  static constexpr int Width = 200, Height = 160;
  static constexpr Pixel Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255}, Black{0, 0, 0};

  Drawing() {
    World.Screen().FitInto(Width, Height);
    Camera& camera = World.CreateObject("Camera").Add<Camera>();
    // Half the visible height in world units: 8 up and 8 down make 16 units for 160 pixels, which
    // gives the ten pixels per unit.
    camera.OrthographicSize = Height / 20;
    camera.Background = Rgb(0x0000ff);
    MeshBuilder mesh;
    mesh.Box(Finish(0xff0000).Glowing(), Vector3(1), {});
    Square.Add<MeshRenderer>(mesh.Build());
  }

  void DrawSquare(Vector2 middle, float side) {
    Square.SetLocalPosition({middle, 20});
    Square.SetLocalScale({side, side, 1});
    Painter.Draw(World);
  }

  /// Counted from the middle of the window.
  static Pixel At(int x, int y) {
    std::array<std::uint8_t, 4> read{};
    glReadPixels(Width / 2 + x, Height / 2 + y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
    return {read[0], read[1], read[2]};
  }

  Window Picture{Width, Height};
  Renderer Painter{GameFiles::BesideProgram()};
  Scene World;
  // Refers to an object inside `World`, so it has to be declared after it.
  SceneObject& Square = World.CreateObject("Square");
};

TEST_F(Drawing, PutsAModelOfAnySizeInItsPlace) {
  DrawSquare({0, 0}, 40);
  // The square is far larger than the view. The game's screen keeps 9 to 16, so 160 pixels of
  // height give 90 of width, from -45 to 44, and the window beside it stays black.
  EXPECT_EQ(At(-45, -80), Red);
  EXPECT_EQ(At(44, 79), Red);
  EXPECT_EQ(At(45, 0), Black);

  for (const int side : {6, 2}) {
    DrawSquare({1, 3}, side);
    // For side 6 the middle lies at (10, 30) and half a side is 30 pixels, so the square fills -20
    // to 39 across and 0 to 59 up. The checks take its two corner pixels and the first pixels
    // beyond its left and upper edges.
    EXPECT_EQ(At(10 - 5 * side, 30 - 5 * side), Red);
    EXPECT_EQ(At(9 + 5 * side, 29 + 5 * side), Red);
    EXPECT_EQ(At(9 - 5 * side, 30), Blue);
    EXPECT_EQ(At(10, 30 + 5 * side), Blue);
  }
}

TEST_F(Drawing, LeavesTheWorldOutOnlyBehindAPanelThatHidesIt) {
  SceneObject& canvas = World.CreateObject("Canvas");
  canvas.Add<Canvas>();
  Image& panel = canvas.AddChild("Panel").Add<Image>();
  panel.SetSprite(MakeSprite(BoxArt{{Rgb(0x00ff00), Rgb(0x00ff00)}}));
  RectTransform& place = *panel.Object().Get<RectTransform>();
  place.SetAnchors({0, 0}, {1, 0.5f});
  // With no size added to the anchors, the panel covers exactly the lower half, and its edge runs
  // between the rows -1 and 0.
  place.SetSizeDelta({0, 0});
  DrawSquare({0, 0}, 40);
  EXPECT_EQ(At(0, 0), Red);
  EXPECT_EQ(At(0, -1), Green);

  panel.SetColor(Color{}.WithAlpha(0.5f));
  DrawSquare({0, 0}, 40);
  // Half of the red square behind it has to show through, about 127 of 255. Had the world been
  // left out here as well, there would be no red at all.
  EXPECT_GT(At(0, -40)[0], 100);
}

TEST(InterfaceDrawing, KeepsWhatItHasDrawnWhenItsMasksOutgrowTheirTexture) {
  // Two panels as large as the screen's halves, whose masks together are too large for the texture as it starts.
  Window picture(540, 960);
  Renderer painter(GameFiles::BesideProgram());
  Scene scene;
  scene.Screen().FitInto(540, 960);
  SceneObject& canvas = scene.CreateObject("Canvas");
  canvas.Add<Canvas>();
  // `anchor` holds the lower and the upper edge of the panel as shares of the screen's height; the
  // width is the full screen.
  const auto addPanel = [&](Color color, Vector2 anchor, float shadow) {
    Image& panel = canvas.AddChild("Panel").Add<Image>();
    panel.SetSprite(MakeSprite(BoxArt{.Fill = {color, color}, .Radius = BoxArt::Round, .Shadow = shadow}));
    RectTransform& place = *panel.Object().Get<RectTransform>();
    place.SetAnchors({0, anchor.x}, {1, anchor.y});
    place.SetSizeDelta({0, 0});
  };
  addPanel(Rgb(0x00ff00), {0.5f, 1}, 40);
  addPanel(Rgb(0xff0000), {0, 0.5f}, 44);
  const auto at = [](int x, int y) {
    std::array<std::uint8_t, 4> read{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
    return std::array<int, 3>{read[0], read[1], read[2]};
  };
  // The first frame has to make room for the masks while it is being drawn, and the second uses
  // what is there by then. Both points are the middles of their halves.
  for (int frame = 0; frame < 2; ++frame) {
    painter.Draw(scene);
    EXPECT_EQ(at(270, 720), (std::array{0, 255, 0})) << "in frame " << frame;
    EXPECT_EQ(at(270, 240), (std::array{255, 0, 0})) << "in frame " << frame;
  }
}

}
