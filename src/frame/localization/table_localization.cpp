/*
 * Compares the language before and after setting it, so listeners hear only of a real change.
 */
#include "frame/localization/table_localization.h"

namespace Common::Localization::inline Controllers {

void TableLocalization::SetLanguage(std::string_view language) {
  const std::string previous = CurrentLanguage();
  _table.SetCurrentLanguage(std::string(language));
  if (CurrentLanguage() != previous) OnLanguageChange.Raise();
}

}
