/*
 * Builds the caption texts for chapters and adventures, which read the level's wave number in
 * different ways.
 */
#include "battle_flow/level/level_captions.h"

#include <algorithm>

#include "platform/core/texts.h"

namespace Game::Level {

using Common::Currency::ECurrencyType;

std::string ChapterCaption(const Common::Localization::ILocalization& localization,
                           const Common::Currency::ICurrencyStorage& currencies, const ILevelController& level) {
  // The count holds cleared waves, so 1 is added: of five waves, none cleared gives 1, and all
  // cleared gives min(6, 5) = 5.
  return Format("{0} {1}-{2}", localization.Get("UI/PLAY_MODE_DEFAULT"), currencies.GetCurrency(ECurrencyType::Stage),
                std::min(level.LevelWave() + 1, level.MaxWave()));
}

std::string StageCaption(const Common::Localization::ILocalization& localization, const ILevelController& level) {
  return Format("{0} {1}", localization.Get("UI/PHASE"), level.LevelWave());
}

}
