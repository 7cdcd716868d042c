#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/date_time.h"
#include "platform/core/enum_names.h"
#include "platform/core/ordered_map.h"
#include "platform/core/record.h"
#include "platform/core/texts.h"

inline namespace Platform {

/// A text is not JSON, or not of the shape asked for. The message names the place.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Reads one place of a JSON text into a value. Members that the text lacks keep the record's defaults, and members
/// that the record lacks are ignored. A null list, table or text is an empty one.
class JsonReader {
 public:
  static void Parse(std::string_view text, const std::function<void(const JsonReader&)>& read);

  void Read(bool& value) const;
  void Read(int& value) const;
  void Read(float& value) const;
  void Read(double& value) const;
  void Read(std::string& value) const;
  void Read(DateTime& value) const;
  void Read(ZonedTime& value) const;
  void Read(TimeSpan& value) const;

  template <NamedEnum E>
  void Read(E& value) const {
    ReadKey(Text(), value);
  }

  template <class T>
  void Read(std::optional<T>& value) const {
    value.reset();
    if (!IsNull()) Read(value.emplace());
  }

  template <class T>
  void Read(std::shared_ptr<T>& value) const {
    auto made = IsNull() ? nullptr : std::make_shared<std::remove_const_t<T>>();
    if (made) Read(*made);
    value = std::move(made);
  }

  template <class T>
  void Read(std::vector<T>& list) const {
    list.clear();
    ForEachItem([&](const JsonReader& item) {
      T value{};
      item.Read(value);
      list.push_back(std::move(value));
    });
  }

  template <class Key, class Value>
  void Read(OrderedMap<Key, Value>& table) const {
    table.clear();
    ForEachMember([&](const JsonReader& member) {
      Key key{};
      member.ReadKey(member._name, key);
      member.Read(table[key]);
    });
  }

  template <class Record>
  void Read(Record& record) const {
    [[maybe_unused]] constexpr bool anyCase = requires { requires Record::IsBuiltByConstructor; };
    record.VisitFields([this](std::string_view names, auto&... fields) { (ReadField(names, fields, anyCase), ...); });
  }

 private:
  JsonReader(const nlohmann::ordered_json& node, const JsonReader* parent, std::string name)
      : _node(node), _parent(parent), _name(std::move(name)) {}

  template <class T>
  void ReadField(std::string_view& names, T& field, bool anyCase) const {
    if (const std::optional<JsonReader> member = NextMember(names, anyCase)) member->Read(field);
  }

  template <NamedEnum E>
  void ReadKey(const std::string& text, E& key) const {
    key = Expect(ParseEnum<E>(text), text);
  }
  void ReadKey(const std::string& text, int& key) const { key = Expect(ParseInteger(text), text); }
  void ReadKey(const std::string& text, std::string& key) const { key = text; }

  template <class T>
  T Expect(const std::optional<T>& parsed, const std::string& text) const {
    if (!parsed) Fail("\"" + text + "\" is not a valid value");
    return *parsed;
  }

  bool IsNull() const;
  const std::string& Text() const;
  /// The member named first in the list, which it takes off. With `anyCase`, a member whose name differs only in case
  /// will do when none has the name exactly.
  std::optional<JsonReader> NextMember(std::string_view& names, bool anyCase) const;
  void ForEachItem(const std::function<void(const JsonReader&)>& read) const;
  void ForEachMember(const std::function<void(const JsonReader&)>& read) const;
  [[noreturn]] void Fail(const std::string& reason) const;

  const nlohmann::ordered_json& _node;
  const JsonReader* _parent;
  std::string _name;
};

/// Writes a value into one place of a JSON text: enums by member name, tables as objects, nothing left out.
class JsonWriter {
 public:
  static std::string Print(const std::function<void(const JsonWriter&)>& write);

  void Write(bool value) const;
  void Write(int value) const;
  void Write(float value) const;
  void Write(double value) const;
  void Write(const std::string& value) const;
  void Write(DateTime value) const { Write(DateTimeText(value)); }
  void Write(const ZonedTime& value) const { Write(ZonedTimeText(value)); }
  void Write(TimeSpan value) const { Write(TimeSpanText(value)); }

  template <NamedEnum E>
  void Write(const E& value) const {
    Write(EnumName(value));
  }

  template <class T>
  void Write(const std::optional<T>& value) const {
    if (value) Write(*value);
  }

  template <class T>
  void Write(const std::shared_ptr<T>& value) const {
    if (value) Write(*value);
  }

  template <class T>
  void Write(const std::vector<T>& list) const {
    BeginList();
    for (const T& item : list) Item().Write(item);
  }

  template <class Key, class Value>
  void Write(const OrderedMap<Key, Value>& table) const {
    BeginObject();
    for (const auto& [key, value] : table) Member(Format("{0}", key)).Write(value);
  }

  template <class Record>
  void Write(const Record& record) const {
    BeginObject();
    record.VisitFields(
        [this](std::string_view names, const auto&... fields) { (NextMember(names).Write(fields), ...); });
  }

 private:
  explicit JsonWriter(nlohmann::ordered_json& node) : _node(node) {}

  void BeginList() const;
  void BeginObject() const;
  JsonWriter Item() const;
  JsonWriter Member(const std::string& name) const;
  JsonWriter NextMember(std::string_view& names) const;

  nlohmann::ordered_json& _node;
};

/// Throws `JsonError`.
template <class T>
T FromJson(std::string_view text) {
  T value{};
  JsonReader::Parse(text, [&](const JsonReader& reader) { reader.Read(value); });
  return value;
}

template <class T>
std::string ToJson(const T& value) {
  return JsonWriter::Print([&](const JsonWriter& writer) { writer.Write(value); });
}

}
