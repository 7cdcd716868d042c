/*
 * Builds the title screen, the licence line and the loading overlay, each on its own canvas. A
 * builder makes the root a window, adds its elements from back to front, since later children
 * cover earlier ones, and finally adds the view it returns. Movement comes from poses given to
 * Animate, whose lambdas outlive the builders and so hold copies of the widgets.
 */
#include "content/preloader/preloader_screen.h"

#include <cmath>

#include "content/kit/kit.h"
#include "frame/preloader/open_links_view.h"
#include "frame/screen/screen_sleep_view.h"
#include "platform/core/random.h"

namespace Content {
namespace {

constexpr Color EmberLight = Rgb(0xff9a3c);
constexpr Gradient EmberFlame{Rgb(0xffe27a), Rgb(0xf2541b)};

/// The game's emblem: a flame on a gold-rimmed shield, over crossed swords.
Kit::Widget<RectTransform> AddEmblem(SceneObject& parent, float size) {
  const auto emblem = Kit::Area(parent, "Emblem").Size(size);
  Kit::Picture(emblem, "Glow", Kit::GlowSprite(EmberLight.WithAlpha(0.55f))).Size(size * 1.7f);
  const Sprite sword = Kit::Icon("broadsword"_shape);
  Kit::Picture(emblem, "Sword", sword);
  // A quarter turn of the same picture crosses the first sword. Neither is given a size, so both
  // fill the emblem.
  Kit::Picture(emblem, "Sword", sword).Turned(90);
  Kit::Picture(emblem, "Rim", Kit::PanelSprite(Kit::Gold, BoxArt::Round)).Size(size * 0.76f);
  // For a size of 640 the rim is 486 across and the shield 416, which leaves 35 of gold on each
  // side.
  Kit::Picture(emblem, "Shield", Kit::FrameSprite({Rgb(0x8a2f4a), Rgb(0x2a1c45)}, BoxArt::Round)).Size(size * 0.65f);
  const auto flame = Kit::Picture(emblem, "Flame", Kit::Icon("flame"_shape, EmberFlame)).Size(size * 0.5f);
  Kit::Animate(flame, [flame](float seconds) {
    flame.Object().SetLocalScale({1 + 0.02f * std::sin(seconds * 7), 1 + 0.04f * std::sin(seconds * 5), 1});
  });
  return emblem;
}

/// Two ranges of peaks, each peak a square standing on its corner.
void AddMountains(SceneObject& parent) {
  struct Peak {
    float X, Height;
  };
  const auto addRange = [&](Color color, std::initializer_list<Peak> peaks) {
    const Sprite rock = Kit::RoundedSprite(color, 36);
    for (const Peak& peak : peaks) {
      // The square's middle sits on the parent's bottom edge, so half its diagonal shows: a height
      // of 640 needs a side of 905, whose diagonal is 1280. The rounded corner takes a little off
      // the tip.
      const float side = peak.Height * std::sqrt(2.f);
      Kit::Picture(parent, "Peak", rock).Size(side).Bottom(peak.X, -side / 2).Turned(45);
    }
  };
  Kit::Picture(parent, "Dawn", Kit::GlowSprite(EmberLight.WithAlpha(0.75f))).Size(1900, 1100).Bottom(0, -190);
  addRange(Rgb(0x2b2a5a), {{-470, 640}, {-190, 490}, {20, 400}, {210, 520}, {500, 680}});
  addRange(Rgb(0x151833), {{-560, 500}, {-270, 390}, {30, 330}, {310, 410}, {600, 480}});
}

void AddRisingEmbers(SceneObject& parent) {
  constexpr int Count = 28;
  constexpr float Climb = 1500;
  const Sprite spark =
      Kit::Stacked(Kit::GlowSprite(EmberLight), Kit::RoundedSprite(Rgb(0xffe9a8), BoxArt::Round), 0.2f);
  // The fixed seed scatters the embers alike each time; adding or reordering draws changes the
  // pattern.
  Random scatter(7);
  for (int i = 0; i < Count; ++i) {
    const float x = scatter.Range(-520.f, 520.f), start = scatter.Range(0.f, 1.f), pace = scatter.Range(0.07f, 0.16f);
    const auto ember = Kit::Picture(parent, "Ember", spark).Size(scatter.Range(30.f, 64.f));
    Kit::Animate(ember, [=](float seconds) {
      // One climb lasts from about 6 to 14 seconds, and `start` spreads the embers along it from
      // the first frame.
      const float age = std::fmod(start + seconds * pace, 1.f);
      ember.Bottom(x + 30 * std::sin(seconds + x), 260 + age * Climb);
      // Alpha is 0 at both ends, hiding the jump back down, and peaks at 8/9 when age is 1/9.
      ember.Tint(Color{}.WithAlpha(std::min(age * 8, 1 - age)));
    });
  }
}

Kit::Widget<ListLayout> AddWaitingDots(SceneObject& parent) {
  const auto row = Kit::Row(parent, "Dots").Size(240, 60);
  for (int i = 0; i < 3; ++i) {
    const auto dot = Kit::Picture(row, "Dot", Kit::DiscSprite(Kit::Gold)).Size(40);
    Kit::Animate(dot, [=](float seconds) {
      // Scales run between 0.64 and 1; each dot trails the one before by 1.1 / 7, about 0.16
      // seconds.
      dot.Object().SetLocalScale(Vector3(0.82f + 0.18f * std::sin(seconds * 7 - i * 1.1f)));
    });
  }
  return row;
}

void AddLink(SceneObject& parent, std::string name, std::string key) {
  Text& text = Kit::Caption(parent, std::move(name), std::move(key), 34).Tint(Kit::Blue.From);
  text.Object().Add<Preloader::StartGame::OpenLinksView>(text);
}

}

Preloader::StartGame::StartGameView& TitleScreen(SceneObject& root) {
  Kit::WindowRoot(root, "Title");
  Kit::Backdrop(root);
  AddMountains(root);
  Kit::Rays(root, "Rays", Rgb(0xffc46b, 0.4f), 1400).Center(0, 360);
  AddRisingEmbers(root);
  AddEmblem(root, 640).Center(0, 360);
  Kit::Label(root, "Name", "EMBERROAD", 150).Size(1016, 180).Center(0, -70).Tint(Gradient{Rgb(0xfff3b0), Kit::Gold.To});
  Kit::Caption(root, "Motto", "UI/TITLE_MOTTO", 44).Size(960, 60).Center(0, -190);
  AddWaitingDots(root).Center(0, -310);
  root.Add<Common::ScreenTimeout::ScreenSleepView>();
  return root.Add<Preloader::StartGame::StartGameView>();
}

Preloader::StartGame::LicenseView& LicenseLine(SceneObject& root) {
  Kit::WindowRoot(root, "License", 1);
  // 128 is the links' margin of 32 plus their height of 96, so the notice rests directly on them.
  Kit::Caption(root, "Notice", "UI/LICENSE_NOTICE", Kit::SmallSize)
      .BottomStrip(128, 44, Kit::Margin)
      .Tint(Kit::TextMuted);
  const auto links = Kit::Row(root, "Links", 48).BottomStrip(Kit::Margin, Kit::TapSize, Kit::Margin);
  AddLink(links, "Terms", "UI/LICENSE_TERMS");
  AddLink(links, "Privacy", "UI/LICENSE_PRIVACY");
  return root.Add<Preloader::StartGame::LicenseView>();
}

Common::LoadingScreen::LoadingScreenView& LoadingOverlay(SceneObject& root) {
  constexpr int AboveEveryWindow = 1000;
  Kit::WindowRoot(root, "LoadingScreen", AboveEveryWindow);
  Kit::Surface(root, "Backdrop", Kit::BackdropSprite(Rgb(0x2b3263), Kit::EdgeColor));
  const auto sign = Kit::Attach<CanvasGroup>(Kit::Area(root, "Sign"));
  AddEmblem(sign, 400).Center(0, 130);
  Kit::Caption(sign, "Caption", "UI/LOADING", Kit::ButtonSize).Size(800, 70).Center(0, -150);
  AddWaitingDots(sign).Center(0, -240);
  CanvasGroup& group = root.Add<CanvasGroup>();
  // The sign waits until the scene behind has all but gone, or the two would show through each other.
  constexpr float SignAppears = 0.75f;
  // A group alpha of 0.75 gives 0, 0.875 gives 0.5 and 1 gives 1. The group is held by reference,
  // so it must live as long as this pose.
  Kit::Animate(sign, [sign, &group](float) { sign->SetAlpha((group.Alpha() - SignAppears) / (1 - SignAppears)); });
  // The overlay starts transparent and inactive, and nothing here shows it.
  group.SetAlpha(0);
  root.SetActive(false);
  return root.Add<Common::LoadingScreen::LoadingScreenView>(group);
}

}
