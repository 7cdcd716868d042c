#pragma once

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

inline namespace Platform {

/// A small table that keeps its entries in the order they were added. Adding or removing an entry moves the others, so
/// pointers to values do not survive that.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

  /// The value, or null when the key has none.
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  const Value* Find(const Key& key) const {
    for (const Entry& entry : _entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }

  bool Contains(const Key& key) const { return Find(key) != nullptr; }

  Value ValueOr(const Key& key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }

  /// The value of a key that must be there.
  Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }
  const Value& At(const Key& key) const {
    const Value* value = Find(key);
    if (!value) throw std::out_of_range("A table lacks an entry that it must have");
    return *value;
  }

  /// The value, added at the end when the key is new.
  Value& operator[](const Key& key) {
    Value* value = Find(key);
    return value ? *value : _entries.emplace_back(key, Value{}).second;
  }

  bool Remove(const Key& key) {
    const Key removed = key;
    return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == removed; }) > 0;
  }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const Entry& entry : _entries) keys.push_back(entry.first);
    return keys;
  }

  void clear() { _entries.clear(); }
  bool empty() const { return _entries.empty(); }
  std::size_t size() const { return _entries.size(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> _entries;
};

}
