/*
 * Builds the popup where the player picks a mode to play. A header shows energy and tickets, and
 * below it a column holds one card for each of the three modes. ModeCard turns a ModeLook into a
 * card with its own StartGameView, and the window's canvas view receives these views together with
 * the header's buttons and labels. Costs, counts and the required stage are left empty here for
 * the views to fill in.
 */
#include "content/hub_windows/start_game_window.h"

#include "content/hub_windows/currency_bar.h"
#include "content/hub_windows/hub_window.h"

namespace Content {

using Common::Currency::ECurrencyType;
using Common::GameMode::EGameType;
using Meta::StartGame::StartGameView;

namespace {

// What sets one mode's card apart from another's; ModeCard supplies the layout they have in
// common.
struct ModeLook {
  EGameType Type;
  IconShape Emblem;
  Gradient Ground;
  /// None for the campaign, whose title is the chapter.
  std::string TitleKey;
  std::string HintKey;
};

StartGameView* ModeCard(SceneObject& list, const ModeLook& mode) {
  // The frame ends at 24 + 240 = 264, so the text starts 24 units to the right of it.
  constexpr float TextLeft = 288;
  const auto card = Kit::Card(list, EnumName(mode.Type)).Tappable();
  const auto frame = Kit::Picture(card, "Frame", Kit::FrameSprite(mode.Ground)).Size(240).Left(24);
  Kit::Picture(frame, "Emblem", Kit::Icon(mode.Emblem)).Fill(28);
  // An empty key gives a blank label that can be written to later, instead of a caption bound to a
  // key.
  const auto title = mode.TitleKey.empty() ? Kit::Label(card, "Title", "", Kit::HeadingSize)
                                           : Kit::Caption(card, "Title", mode.TitleKey, Kit::HeadingSize);
  title.Between({0, 1}, {1, 1}, {TextLeft, 24, 24, -100}).AlignLeft();

  // The hint and the price share one parent and the lock has another, so the view can show or hide
  // either as a whole. The title belongs to neither.
  const auto content = Kit::Area(card, "Content");
  // The right inset of 244 clears the price plate, which takes 208 + 24 = 232 units from that
  // side, and leaves 12 between them.
  Kit::Caption(content, "Hint", mode.HintKey, 34).Fill({TextLeft, 104, 244, 20}).Wrapped().AlignLeft().AlignTop();
  // Looks like a button but is only a picture: the tap is taken by the card as a whole.
  const auto plate = Kit::Picture(content, "Price", Kit::ButtonSprite(Kit::Gold)).Size(208, 124).BottomRight(24, 26);
  const auto price = Kit::IconLabel(Kit::ButtonFace(plate), "Cost", nullptr, "", 52);
  Kit::DarkenWhileTooDear(plate, price->Label);

  // A translucent sheet that is added after the title and the content, so it lies over them.
  const auto lock = Kit::Picture(card, "Lock", Kit::RoundedSprite(Kit::EdgeColor.WithAlpha(0.62f), 28));
  Kit::Picture(lock, "Padlock", Kit::Icon("padlock"_shape, Kit::GoldIcon)).Size(88).Left(TextLeft - 6, -36);
  // The padlock covers 282 to 370 and this text starts at 288 + 96 = 384, which leaves 14 units
  // between them.
  Text& required = Kit::Label(lock, "RequiredStage", "", 42).Fill({TextLeft + 96, 72, 24, 0}).AlignLeft();

  return &card.Object().Add<StartGameView>(
      Meta::StartGame::ModeCardParts{mode.Type, card, content, lock, price->Label, price->Icon, required, title});
}

}

// Makes the header and the cards first, because the canvas view added at the end needs references
// to them.
Meta::StartGame::StartGameCanvasView& StartGameWindow(SceneObject& root) {
  const auto placement = HubWindow(root, Meta::UI::EUIMetaWindow::StartGame);
  const auto popup = Kit::Popup(root, {960, 1204}, "UI/PLAY_MODES");
  Kit::PopIn(popup.Panel);
  Kit::GuardAgainstDoubleTap(root);

  // The two pills and the space between them take 440 + 48 + 320 = 808 units, which fits in the
  // popup's width of 960.
  const auto header = Kit::Row(popup.Body, "Header", 48).TopStrip(-8, Kit::TapSize);
  const auto energy = AmountPill(header, "EnergyButton", ECurrencyType::Energy).Size(440, Kit::TapSize);
  Text& timer = Kit::Label(energy, "TimerText", "", Kit::SmallSize).BottomStrip(-28, 40, 60).Tint(Kit::TextGreen);
  const auto tickets = AmountPill(header, "TicketButton", ECurrencyType::Ticket).Size(320, Kit::TapSize);

  const auto list = Kit::Column(popup.Body, "Modes").Fill({0, 136, 0, 0}).Sharing();
  // The cards are made in the order they stand in the column. Classic is the campaign and has no
  // title key.
  const std::vector<StartGameView*> cards{ModeCard(list, {EGameType::Classic, "crossed-swords"_shape,
                                                          Kit::LegendaryRarity, "", "UI/PLAY_MODE_DEFAULT_HINT"}),
                                          ModeCard(list, {EGameType::HeroVsHero, "sword-clash"_shape, Kit::Red,
                                                          "UI/PLAY_MODE_DUEL", "UI/PLAY_MODE_DUEL_HINT"}),
                                          ModeCard(list, {EGameType::Adventure, "treasure-map"_shape, Kit::EpicRarity,
                                                          "UI/PLAY_MODE_ADVENTURE", "UI/PLAY_MODE_ADVENTURE_HINT"})};

  // The energy pill's Fill is a pointer that is dereferenced here, so AmountPill must have set it
  // for energy. The ticket pill's is not used.
  return root.Add<Meta::StartGame::StartGameCanvasView>(
      placement, Meta::StartGame::StartGameParts{.CloseButton = popup.AddCloseButton(),
                                                 .EmptySpace = popup.EmptySpace,
                                                 .Cards = cards,
                                                 .EnergyPanel = energy,
                                                 .EnergyButton = energy->Button,
                                                 .EnergyCount = energy->Amount,
                                                 .EnergyFill = *energy->Fill,
                                                 .TimerText = timer,
                                                 .TicketButton = tickets->Button,
                                                 .TicketCount = tickets->Amount});
}

}
