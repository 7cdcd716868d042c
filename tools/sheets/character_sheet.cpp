#include "sheets/sheets.h"

namespace Sheets {

void DrawCharacters(Studio& studio) { studio.Shoot("characters"); }

}
