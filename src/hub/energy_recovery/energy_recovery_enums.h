#pragma once

#include "platform/core/enum_names.h"

namespace Meta::EnergyRecovery::inline Enums {

/// In lower case, as analytics reports them.
NAMED_ENUM(EEnergyBuyType, hard, ad);

}
