/*
 * Photographs the interface kit: a screen with samples of its controls, a popup on top of it, the
 * title screen and the loading overlay. DrawKit goes through two picture sizes and two languages
 * and rebuilds everything for each pair. AddSampleTexts has to run before the screens are built,
 * because their labels name its "Sample/" keys. AddSampleCell fills both the long list of the
 * screen and the short grid of the popup.
 */
#include <fmt/core.h>

#include "content/kit/kit.h"
#include "content/preloader/preloader_screen.h"
#include "sheets/sheets.h"

namespace Sheets {
namespace {

namespace Kit = Content::Kit;

void AddSampleTexts(Translations& translations) {
  // Each row is a key, the English text and the Russian one. The keys are used below with
  // "Sample/" in front, so renaming one means changing its uses too.
  const char* const rows[][3] = {
      {"Play", "PLAY", "ИГРАТЬ"},
      {"Claim", "CLAIM", "ЗАБРАТЬ"},
      {"Clear", "CHAPTER CLEAR", "ГЛАВА ПРОЙДЕНА"},
      {"Settings", "Settings", "Настройки"},
      {"Equip", "Auto-equip", "Надеть лучшее"},
      {"Items", "Items", "Предметы"},
      {"Skills", "Skills", "Умения"},
      {"Story", "Deals <color=yellow>140%</color> damage and sets the target on fire for <color=green>4 s</color>.",
       "Наносит <color=yellow>140%</color> урона и поджигает цель на <color=green>4 с</color>, даже сквозь щит."},
  };
  for (const auto& [key, english, russian] : rows) {
    translations.Add(std::string("Sample/") + key, {{"English", english}, {"Russian", russian}});
  }
}

void AddSampleCell(SceneObject& parent, int index) {
  constexpr Gradient Rarities[] = {Kit::LegendaryRarity, Kit::EpicRarity, Kit::RareRarity, Kit::CommonRarity};
  constexpr IconShape Shapes[] = {"battle-axe"_shape,   "pointy-hat"_shape,   "broadsword"_shape, "breastplate"_shape,
                                  "diamond-ring"_shape, "round-shield"_shape, "hood"_shape};
  // Frames repeat after four cells and shapes after seven, so a pairing returns only after 28.
  // Index 9, for example, gets the second frame (9 % 4 = 1) and the third shape (9 % 7 = 2).
  const Sprite frame = Kit::FrameSprite(Rarities[index % std::size(Rarities)]);
  const auto cell = Kit::Picture(parent, "Cell", Kit::Stacked(frame, Kit::Icon(Shapes[index % std::size(Shapes)])));
  Kit::Label(cell, "Level", "Lv. 2", Kit::SmallSize).BottomStrip(6, 40, 10).AlignRight();
  if (index == 1) Kit::Badge(cell, "Badge");
  // Single cells show the special states: index 1 has a badge, and 5 and 6 have a cooldown shade
  // covering 65%, one for each way of filling. The popup uses indices 7 to 10 and so shows none of
  // these.
  if (index == 5 || index == 6) {
    Kit::Picture(cell, "Cooldown", Kit::RoundedSprite(Kit::DimColor, 28))
        .Filled(0.65f, index == 5 ? EFillMethod::Anticlockwise : EFillMethod::FromTop);
  }
}

void AddSampleControls(SceneObject& root) {
  Kit::NumberDisc(root, "Level", 108).TopLeft(32, 20)->SetText("7");
  // The controls down to the story are placed by hand, with offsets from the edges of the root.
  // Moving one does not shift the others.
  const auto wallet = Kit::Row(root, "Wallet").Size(880, 64).TopRight(32, 42).Sharing();
  for (const Sprite& icon :
       {Kit::Icon("power-lightning"_shape, Kit::GreenIcon), Kit::Icon("two-coins"_shape, Kit::GoldIcon),
        Kit::Icon("cut-diamond"_shape, Kit::BlueIcon)}) {
    const auto well = Kit::Well(wallet, "Currency");
    Kit::Picture(well, "Icon", icon).Size(84).Left(-8);
    Kit::Label(well, "Amount", "4 250").Fill({80, 0, 60, 0});
  }

  const Sprite scroll = Kit::Icon("scroll-unfurled"_shape, Kit::GoldIcon);
  Kit::Badge(Kit::IconButton(root, "Tasks", scroll).Size(148).TopLeft(32, 180), "Badge");
  Kit::IconButton(root, "Settings", Kit::Icon("cog"_shape), Kit::Navy, "Sample/Settings").Size(148).TopRight(32, 180);
  Kit::TextButton(root, "Play", Kit::Gold, "Sample/Play", Kit::TitleSize).Size(560, 190).Top(0, 160);

  const auto buttons = Kit::Row(root, "Buttons").TopStrip(390, 136, Kit::Margin).Sharing();
  // The two price buttons differ in more than colour: the second shows its price in red by means
  // of a text tag. The third button of the row shows the disabled state.
  Kit::PriceButton(buttons, "Buy", Kit::Icon("cut-diamond"_shape, Kit::BlueIcon))->Price.SetText("120");
  Kit::PriceButton(buttons, "Dear", Kit::Icon("two-coins"_shape, Kit::GoldIcon), Kit::Blue)
      ->Price.SetText("<color=red>4 500</color>");
  Kit::TextButton(buttons, "Disabled", Kit::Green, "Sample/Claim")->SetInteractable(false);

  const auto switches = Kit::Row(root, "Switches").TopStrip(550, Kit::TapSize);
  Kit::Switch(switches, "On")->Initialize(true);
  Kit::Switch(switches, "Off")->Initialize(false);
  Kit::TextField(switches, "Field")->SetText("2.5");

  // The fill agrees with the label: 512 / 640 = 0.8.
  const auto health = Kit::Bar(root, "Health", Kit::Green).TopStrip(670, 48, Kit::Margin).Filled(0.8f);
  Kit::Label(health, "Value", "512/640", Kit::SmallSize);
  // A nearly empty bar, to show how its fill looks at 2%.
  Kit::Bar(root, "Mana").TopStrip(728, 36, Kit::Margin).Filled(0.02f);
  // The long text shows wrapping and colour tags together; the Russian version is longer than the
  // English one.
  Kit::Caption(root, "Story", "Sample/Story").TopStrip(780, 110, 80).Wrapped();
}

void AddSampleScreen(SceneObject& root) {
  Kit::WindowRoot(root, "Screen");
  Kit::Backdrop(root);
  AddSampleControls(root);
  // The panel starts at 910, just below the controls, whose last strip ends at 780 + 110 = 890.
  const auto panel = Kit::Panel(root, "Panel").Fill({20, 910, 20, 20});
  const auto tabs = Kit::Row(panel, "Tabs").TopStrip(28, 104, 28).Sharing();
  Kit::Tab(tabs, "Items", "Sample/Items")->SetIsOn(true);
  Kit::Tab(tabs, "Skills", "Sample/Skills");
  Kit::TextButton(tabs, "Equip", Kit::Blue, "Sample/Equip", Kit::BodySize);
  // The well starts at 152 to leave room for the tabs, which end at 28 + 104 = 132.
  ScrollRect& list = Kit::ScrollGrid(Kit::Well(panel, "Well").Fill({28, 152, 28, 28}), "List", {168, 168});
  // Sixty cells run through all 28 pairings of frame and shape twice and begin a third round.
  for (int i = 0; i < 60; ++i) AddSampleCell(list.Content().Object(), i);
}

void AddSamplePopup(SceneObject& root) {
  Kit::WindowRoot(root, "Popup", 1);
  const Kit::PopupFrame popup = Kit::Popup(root, {960, 1160}, "Sample/Clear");
  popup.AddCloseButton();
  Kit::Rays(popup.Body, "Rays", Kit::TextGold.WithAlpha(0.5f), 620).Top(0, -190);
  const auto stars = Kit::Row(popup.Body, "Stars").TopStrip(0, 240);
  Kit::Picture(stars, "Star", Kit::Icon("round-star"_shape, Kit::GoldIcon)).Size(190);
  Kit::Picture(stars, "Star", Kit::Icon("round-star"_shape, Kit::GoldIcon)).Size(240);
  // The last star is dark, for a result of two out of three; the middle one is larger than its
  // neighbours.
  Kit::Picture(stars, "Star", Kit::Icon("round-star"_shape, Kit::DarkIcon)).Size(190);
  // The fill is rounded from the label: 109 / 181 is about 0.602.
  const auto bar = Kit::Bar(popup.Body, "Bar").Size(760, 60).Top(40, 310).Filled(0.6f);
  Kit::Label(bar, "Value", "109/181", Kit::SmallSize);
  Kit::NumberDisc(bar, "Level", 112).Left(-90)->SetText("7");
  const auto grid = Kit::Grid(Kit::Well(popup.Body, "Well").Fill({0, 440, 0, 220}), "Cells", {180, 180});
  for (int i = 7; i < 11; ++i) AddSampleCell(grid, i);
  Kit::TextButton(popup.Body, "Claim", Kit::Green, "Sample/Claim", Kit::HeadingSize).Size(480, 152).Bottom(0, 20);
}

}

void DrawKit(Studio& studio) {
  Scene& scene = studio.Scene();
  scene.Translations().Load(studio.Files());
  AddSampleTexts(scene.Translations());
  // The shapes are 16:9 and 19.5:9, close to the two ends of the range that SetSize allows.
  for (const auto& [width, height] : {std::pair(540, 960), std::pair(1080, 2340)}) {
    for (const char* language : {"English", "Russian"}) {
      studio.SetSize(width, height);
      // The names must be those under which AddSampleTexts files its texts. The language is chosen
      // before the screens are created.
      scene.Translations().SetCurrentLanguage(language);
      // Subject, language and width together keep the file names apart, as in popup_Russian_1080.
      // Two sizes of equal width would overwrite each other's pictures.
      const auto shoot = [&](const char* subject) { studio.Shoot(fmt::format("{}_{}_{}", subject, language, width)); };

      AddSampleScreen(scene.CreateObject(""));
      shoot("kit");
      // The screen is not cleared before this, so the popup is photographed over it.
      AddSamplePopup(scene.CreateObject(""));
      shoot("popup");
      studio.Clear();

      scene.Instantiate(Content::TitleScreen);
      scene.Instantiate(Content::LicenseLine);
      shoot("title");
      auto& overlay = scene.Instantiate(Content::LoadingOverlay);
      overlay.Show(nullptr, 0.1f);
      // Twelve frames, twice the 0.1 seconds passed to Show. Without them the picture would be
      // taken before the overlay had been updated at all.
      studio.Run(0.2f);
      shoot("loading");
      overlay.Object().Destroy();
      studio.Clear();
    }
  }
}

}
