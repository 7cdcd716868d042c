/*
 * Merges translation tables into one map of rows and looks texts up in the current language's
 * column. Load passes each row to Add, which also gathers the languages it meets.
 * SetCurrentLanguage accepts only gathered ones, so loading comes first.
 */
#include "platform/core/translations.h"

#include "platform/core/game_files.h"
#include "platform/core/json.h"
#include "platform/core/lists.h"

inline namespace Platform {

void Translations::Load(const GameFiles& files) {
  for (const std::string& name : files.List("texts")) {
    try {
      for (auto& [key, row] : FromJson<OrderedMap<std::string, Row>>(files.Read(name))) Add(key, std::move(row));
    } catch (const std::exception& failure) {
      files.ThrowDamaged(name, failure.what());
    }
  }
}

void Translations::Add(const std::string& key, Row row) {
  for (const auto& [language, text] : row) {
    if (!Contains(_languages, language)) _languages.push_back(language);
  }
  if (!_rows.emplace(key, std::move(row)).second) throw std::runtime_error("\"" + key + "\" is translated twice");
}

const std::string* Translations::Find(const std::string& key) const {
  const auto row = _rows.find(key);
  return row == _rows.end() ? nullptr : row->second.Find(_language);
}

std::string Translations::Get(const std::string& key) const {
  const std::string* text = Find(key);
  // An empty translation counts as missing here, though Find returns it: the key "play" then gives
  // "#play#".
  return text && !text->empty() ? *text : "#" + key + "#";
}

void Translations::SetCurrentLanguage(const std::string& language) {
  if (language == _language || !Contains(_languages, language)) return;
  // Stored before the event, so that listeners already read the new language.
  _language = language;
  OnLanguageChange.Raise();
}

}
