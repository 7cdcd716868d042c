/*
 * Gives the width of a character in ems from tables written in font units. Two tables cover
 * unbroken runs of character codes and are indexed by the offset from their first character. The
 * rest are looked up in a short list of pairs, and a character found nowhere gets a fixed width.
 */
#include "platform/ui/font_metrics.h"

#include <iterator>
#include <utility>

inline namespace Platform {
namespace {

constexpr float UnitsPerEm = 2000;
constexpr short UnlistedAdvance = 1300;

constexpr char32_t FirstLatin = U' ';
// Position is meaning here: entry n belongs to the code n after the space, so an inserted or
// dropped number shifts all the widths behind it.
constexpr short LatinAdvances[] = {
    400,  752,  984,  1870, 1282, 1800, 1348, 552,  924,  924,  948,  1140, 632,  840,  640,  896,  1348, 908,  1208,
    1182, 1230, 1178, 1244, 1088, 1246, 1244, 714,  712,  1290, 1500, 1290, 1126, 1834, 1366, 1274, 1492, 1420, 1180,
    1060, 1482, 1468, 592,  1026, 1330, 1082, 1720, 1458, 1516, 1300, 1516, 1340, 1342, 1220, 1452, 1306, 1978, 1344,
    1260, 1360, 858,  896,  858,  1368, 1320, 1110, 1166, 1248, 1166, 1250, 1216, 772,  1248, 1272, 592,  602,  1104,
    592,  1832, 1272, 1254, 1248, 1250, 824,  1094, 888,  1272, 1136, 1628, 1126, 1140, 1070, 918,  632,  918,  1468};

constexpr char32_t FirstCyrillic = U'А';
constexpr short CyrillicAdvances[] = {1366, 1300, 1274, 1100, 1514, 1180, 1848, 1334, 1458, 1458, 1330, 1460, 1720,
                                      1468, 1516, 1468, 1300, 1492, 1220, 1282, 1496, 1344, 1522, 1372, 1920, 1962,
                                      1344, 1794, 1318, 1450, 1912, 1340, 1166, 1207, 1134, 970,  1290, 1216, 1576,
                                      1050, 1242, 1242, 1104, 1230, 1470, 1266, 1254, 1242, 1248, 1166, 1080, 1140,
                                      1528, 1126, 1328, 1172, 1602, 1570, 1222, 1524, 1160, 1168, 1742, 1188};

// Searched from front to back, so an entry may be added anywhere as long as its code is not listed
// twice.
constexpr std::pair<char32_t, short> OtherAdvances[] = {
    {0xa0, 400},    {0xa9, 1828},   {0xab, 1206},   {0xb7, 560},    {0xbb, 1206},  {0xd7, 1026},  {0x401, 1180},
    {0x451, 1216},  {0x2013, 1080}, {0x2014, 1560}, {0x2019, 610},  {0x201c, 954}, {0x201d, 954}, {0x2022, 1440},
    {0x2026, 1472}, {0x2116, 2280}, {0x2192, 2030}, {0x2212, 1080}, {0x221e, 1502}};

short AdvanceInUnits(char32_t character) {
  // The subtraction is unsigned, so a code below the first wraps to a huge number and one
  // comparison checks both ends. A line feed, 10 - 32, becomes 4294967274 and falls through to
  // `UnlistedAdvance`.
  if (character - FirstLatin < std::size(LatinAdvances)) return LatinAdvances[character - FirstLatin];
  if (character - FirstCyrillic < std::size(CyrillicAdvances)) return CyrillicAdvances[character - FirstCyrillic];
  for (const auto& [listed, advance] : OtherAdvances) {
    if (listed == character) return advance;
  }
  return UnlistedAdvance;
}

}

float FontMetrics::Advance(char32_t character) {
  // A space is 400 / 2000 + 0.07 = 0.27 em; an exclamation mark is 752 / 2000 = 0.376.
  return AdvanceInUnits(character) / UnitsPerEm + (character == U' ' ? WordSpacing : 0);
}

}
