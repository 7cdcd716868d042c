#pragma once

#include <optional>
#include <string>

#include "frame/data_storage/data_storage.h"
#include "platform/core/json.h"

namespace Common::DataStorage::inline Controllers {

/// The base of a store that keeps one record of type `DataType`.
template <class DataType>
class RecordStorage : public IDataStorage {
 public:
  std::string Key() const final { return _key; }
  std::string GetData() const final { return ToJson(_record); }

  void SetData(std::string_view text) override {
    if (text.empty()) return;
    if (auto stored = FromJson<std::optional<DataType>>(text)) Adopt(std::move(*stored));
  }

 protected:
  explicit RecordStorage(std::string key) : _key(std::move(key)) {}

  /// Whether a record has been loaded or adopted. Until then `Record` is an empty one.
  bool HasRecord() const { return _hasRecord; }
  DataType& Record() { return _record; }
  const DataType& Record() const { return _record; }

  /// Replaces the record without saving it.
  void Adopt(DataType record) {
    _record = std::move(record);
    _hasRecord = true;
  }

  void Save() { OnChange.Raise(*this); }

 private:
  std::string _key;
  DataType _record{};
  bool _hasRecord = false;
};

}
