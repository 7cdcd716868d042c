#pragma once

#include "frame/localization/localization.h"
#include "platform/core/translations.h"

namespace Common::Localization::inline Controllers {

/// Answers from the translation tables that ship with the game.
class TableLocalization final : public ILocalization {
 public:
  explicit TableLocalization(Translations& table) : _table(table) {}

  std::string CurrentLanguage() const override { return _table.CurrentLanguage(); }
  /// The shipped tables have no newer copy anywhere, so a refresh is over at once.
  void FetchLocalization() override { OnLocalizationFetched.Raise(); }
  void SetLanguage(std::string_view language) override;
  std::vector<std::string> GetAllLanguages() const override { return _table.Languages(); }
  std::string Get(std::string_view key) const override { return _table.Get(std::string(key)); }

 private:
  Translations& _table;
};

}
