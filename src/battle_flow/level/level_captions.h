#pragma once

#include <string>

#include "battle_flow/level/level.h"
#include "frame/currency/currency.h"
#include "frame/localization/localization.h"

namespace Game::Level {

/// The chapter and its running wave, as in "Chapter 12-2". After the last wave it goes on naming that one.
std::string ChapterCaption(const Common::Localization::ILocalization& localization,
                           const Common::Currency::ICurrencyStorage& currencies, const ILevelController& level);

/// The stage of an adventure, as in "Stage 9".
std::string StageCaption(const Common::Localization::ILocalization& localization, const ILevelController& level);

}
