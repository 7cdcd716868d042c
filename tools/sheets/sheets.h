#pragma once

#include "sheets/studio.h"

// One function, and one source file, for each kind of sheet.

namespace Sheets {

void DrawCharacters(Studio& studio);
void DrawPortraits(Studio& studio);
void DrawKit(Studio& studio);

}
