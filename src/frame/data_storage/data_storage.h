#pragma once

#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/core/interface.h"

namespace Common::DataStorage::inline Interfaces {

/// A store of progress. It is loaded once, when the root container is built, and saved whole at every `OnChange`.
struct IDataStorage : Interface {
  Event<IDataStorage&> OnChange;

  /// The preference key of the record.
  virtual std::string Key() const = 0;
  /// The record as JSON.
  virtual std::string GetData() const = 0;
  /// Takes a stored record; an empty text is none. Throws `JsonError` at an unreadable one, and stays as it was.
  virtual void SetData(std::string_view text) = 0;
};

/// Where the records are kept.
struct IDataSaveBehaviour : Interface {
  /// The empty text when nothing is stored.
  virtual std::string GetObject(const std::string& key) const = 0;
  virtual void SetObject(const std::string& key, std::string text) = 0;
  /// Copies what is stored under the key to a place that is never overwritten, and names that place.
  virtual std::string BackUp(const std::string& key) = 0;
};

struct IDataStorageController : Interface {};

}
