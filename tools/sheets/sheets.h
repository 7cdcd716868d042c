#pragma once

#include "sheets/studio.h"

// One function, and one source file, for each kind of sheet.

namespace Sheets {

void DrawArenas(Studio& studio);
void DrawCells(Studio& studio);
void DrawCharacters(Studio& studio);
void DrawPortraits(Studio& studio);
void DrawEffects(Studio& studio);
void DrawKit(Studio& studio);
void DrawProps(Studio& studio);

}
