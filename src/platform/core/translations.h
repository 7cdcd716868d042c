#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/ordered_map.h"

inline namespace Platform {

class GameFiles;

/// The translation tables, with one column for each language, and the language the game is shown in.
class Translations {
 public:
  /// Language name to text.
  using Row = OrderedMap<std::string, std::string>;

  Event<> OnLanguageChange;

  /// Adds every table of the game's "texts" folder. Throws, naming the file, at an unreadable one or a repeated key.
  void Load(const GameFiles& files);
  void Add(const std::string& key, Row row);

  /// The text in the current language, or null.
  const std::string* Find(const std::string& key) const;
  /// The text in the current language, or the key between two "#".
  std::string Get(const std::string& key) const;
  const std::map<std::string, Row>& Rows() const { return _rows; }

  const std::vector<std::string>& Languages() const { return _languages; }
  const std::string& CurrentLanguage() const { return _language; }
  /// A language without a column is ignored.
  void SetCurrentLanguage(const std::string& language);

 private:
  std::map<std::string, Row> _rows;
  std::vector<std::string> _languages;
  std::string _language = "English";
};

}
