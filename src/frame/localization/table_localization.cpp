#include "frame/localization/table_localization.h"

#include "platform/core/texts.h"

namespace Common::Localization::inline Controllers {

void TableLocalization::SetLanguage(std::string_view language) {
  const std::string previous = CurrentLanguage();
  _table.SetCurrentLanguage(std::string(language));
  if (CurrentLanguage() != previous) OnLanguageChange.Raise();
}

std::string TableLocalization::Get(std::string_view key) const {
  const std::string* text = _table.Find(std::string(key));
  return text && !text->empty() ? *text : Format("#{0}#", key);
}

}
