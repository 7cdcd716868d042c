#pragma once

#include "platform/ui/sprite_art.h"

/// The colours and sizes that every window shares. Sizes are canvas units.
namespace Content::Kit {

inline constexpr Color Night = Rgb(0x1b1f3b);
inline constexpr Color NightGlow = Rgb(0x454a8f);
inline constexpr Color WellColor = Rgb(0x161a33);
inline constexpr Color EdgeColor = Rgb(0x0f1228);
inline constexpr Color Ink = Rgb(0x141830);
inline constexpr Color DimColor = Rgb(0x090b1c, 0.84f);

inline constexpr Color TextWhite = Rgb(0xffffff);
inline constexpr Color TextMuted = Rgb(0xaab3dd);
inline constexpr Color TextGold = Rgb(0xffd54a);
inline constexpr Color TextGreen = Rgb(0x86e04f);
inline constexpr Color TextRed = Rgb(0xff5a52);

/// For the main action.
inline constexpr Gradient Gold{Rgb(0xffd54a), Rgb(0xf5941f)};
/// To claim or to buy.
inline constexpr Gradient Green{Rgb(0x86e04f), Rgb(0x37a532)};
inline constexpr Gradient Blue{Rgb(0x5bb8ff), Rgb(0x2a6fdb)};
/// For titles and danger.
inline constexpr Gradient Red{Rgb(0xff7a5c), Rgb(0xcf3340)};
inline constexpr Gradient Purple{Rgb(0xc58bff), Rgb(0x7a3fd1)};
/// Panels, and the quiet buttons that sit on the scenery.
inline constexpr Gradient Navy{Rgb(0x3a4380), Rgb(0x2b3263)};
/// What stands out on a panel: a card, the chosen tab.
inline constexpr Gradient Slate{Rgb(0x5560b0), Rgb(0x3d4688)};
/// A button that the player cannot pay for.
inline constexpr Gradient Dusk{Rgb(0x2a3060), Rgb(0x1d2247)};

inline constexpr Gradient CommonRarity{Rgb(0x7f8aa3), Rgb(0x48506a)};
inline constexpr Gradient RareRarity{Rgb(0x43a5f5), Rgb(0x1f56b8)};
inline constexpr Gradient EpicRarity{Rgb(0xb76cf2), Rgb(0x6a2cb5)};
inline constexpr Gradient LegendaryRarity{Rgb(0xffbd45), Rgb(0xd9661a)};

inline constexpr Gradient SilverIcon{Rgb(0xffffff), Rgb(0xc4cce6)};
inline constexpr Gradient GoldIcon{Rgb(0xffec9e), Rgb(0xf5a623)};
inline constexpr Gradient GreenIcon{Rgb(0xd4ff9a), Rgb(0x4fc43a)};
inline constexpr Gradient BlueIcon{Rgb(0xb5f0ff), Rgb(0x2fa4f0)};
inline constexpr Gradient RedIcon{Rgb(0xffa898), Rgb(0xe8404a)};
inline constexpr Gradient PurpleIcon{Rgb(0xecc8ff), Rgb(0xa25cf0)};
inline constexpr Gradient MutedIcon{Rgb(0xaab3dd), Rgb(0x7c86b8)};
/// An empty slot, a star not won.
inline constexpr Gradient DarkIcon{Rgb(0x2f3668), Rgb(0x262c57)};

inline constexpr float TitleSize = 80;
inline constexpr float HeadingSize = 60;
inline constexpr float ButtonSize = 48;
inline constexpr float BodySize = 38;
inline constexpr float SmallSize = 30;

inline constexpr float Margin = 32;
inline constexpr float Gap = 20;
/// Nothing tappable is smaller.
inline constexpr float TapSize = 96;

}
