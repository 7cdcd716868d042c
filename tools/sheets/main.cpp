/*
 * Command line of the sheet tool: looks up the kind of sheet in a table of functions, creates the
 * output folder and hands a fresh Studio to the chosen function. Wrong usage ends with code 2, and
 * an exception from any step with code 1.
 */
#include <fmt/core.h>

#include <filesystem>
#include <map>

#include "sheets/sheets.h"

int main(int count, char** arguments) try {
  const std::map<std::string, void (*)(Sheets::Studio&)> kinds{
      {"portraits", Sheets::DrawPortraits}, {"arenas", Sheets::DrawArenas}, {"characters", Sheets::DrawCharacters},
      {"effects", Sheets::DrawEffects},     {"kit", Sheets::DrawKit},       {"props", Sheets::DrawProps},
      {"cells", Sheets::DrawCells},
  };
  // The count is tested first, so arguments[1] is read only when it exists.
  if (count < 3 || !kinds.contains(arguments[1])) {
    fmt::print(stderr, "Draws pictures of the game's content.\nUsage: sheets KIND FOLDER [SUBJECT...]\nKinds:");
    for (const auto& kind : kinds) fmt::print(stderr, " {}", kind.first);
    fmt::print(stderr, "\n");
    return 2;
  }
  std::filesystem::create_directories(arguments[2]);
  // Whatever follows the folder becomes the subjects; with just a kind and a folder the range is
  // empty.
  Sheets::Studio studio(arguments[2], {arguments + 3, arguments + count});
  kinds.at(arguments[1])(studio);
} catch (const std::exception& failure) {
  fmt::print(stderr, "{}\n", failure.what());
  return 1;
}
