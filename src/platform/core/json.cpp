/*
 * Moves values between JSON text and C++ objects by way of nlohmann's ordered tree, which keeps
 * members in the order they were added. Parse builds the whole tree, then hands a reader of its
 * root to a callback. A reader of a deeper place refers to its node and to its parent reader, so
 * it is usable only while that callback runs; the chain of parents gives an error its place. Print
 * goes the other way: writers fill a tree in place, and it is printed once the callback returns.
 */
#include "platform/core/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

inline namespace Platform {
namespace {

using JsonNode = nlohmann::ordered_json;

/// Field names are plain Latin words.
bool IsSameName(std::string_view a, std::string_view b) {
  // The cast matters: std::tolower is undefined for a negative char.
  const auto lower = [](char letter) { return static_cast<char>(std::tolower(static_cast<unsigned char>(letter))); };
  return std::ranges::equal(a, b, {}, lower, lower);
}

/// Takes the first name off a list such as "A, B, C".
std::string TakeFieldName(std::string_view& names) {
  const std::size_t comma = names.find(',');
  const std::string_view name = Trim(names.substr(0, comma));
  // The blank after the comma stays in the list, and the next call trims it. After the last name
  // the list is empty.
  names.remove_prefix(comma == names.npos ? names.size() : comma + 1);
  return std::string(name);
}

}

void JsonReader::Parse(std::string_view text, const std::function<void(const JsonReader&)>& read) {
  JsonNode root;
  try {
    root = JsonNode::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const JsonNode::exception& failure) {
    // Callers need to catch only JsonError, not the library's own exceptions.
    throw JsonError(failure.what());
  }
  read(JsonReader(root, nullptr, ""));
}

void JsonReader::Read(bool& value) const {
  if (!_node.is_boolean()) Fail("expected true or false");
  value = _node.get<bool>();
}

void JsonReader::Read(int& value) const {
  double number = 0;
  Read(number);
  // Checked before the cast, which is undefined for a number outside the range of int. 3.0 and 1e3
  // pass, 2.5 fails.
  if (number != std::trunc(number) || number < std::numeric_limits<int>::min() ||
      number > std::numeric_limits<int>::max()) {
    Fail("expected a 32-bit whole number");
  }
  value = static_cast<int>(number);
}

void JsonReader::Read(float& value) const {
  double number = 0;
  Read(number);
  if (std::abs(number) > std::numeric_limits<float>::max()) Fail("the number is too large");
  value = static_cast<float>(number);
}

void JsonReader::Read(double& value) const {
  if (!_node.is_number()) Fail("expected a number");
  value = _node.get<double>();
}

void JsonReader::Read(std::string& value) const { value = IsNull() ? "" : Text(); }

void JsonReader::Read(DateTime& value) const { value = Expect(ParseDateTime(Text()), Text()); }

void JsonReader::Read(ZonedTime& value) const { value = Expect(ParseZonedTime(Text()), Text()); }

void JsonReader::Read(TimeSpan& value) const { value = Expect(ParseTimeSpan(Text()), Text()); }

bool JsonReader::IsNull() const { return _node.is_null(); }

const std::string& JsonReader::Text() const {
  if (!_node.is_string()) Fail("expected a text");
  return _node.get_ref<const std::string&>();
}

std::optional<JsonReader> JsonReader::NextMember(std::string_view& names, bool anyCase) const {
  if (!_node.is_object()) Fail("expected an object");
  const std::string name = TakeFieldName(names);
  auto member = _node.find(name);
  // Runs only when the exact name was not found, and ends at the first member that matches without
  // regard to case.
  for (auto each = _node.begin(); anyCase && member == _node.end() && each != _node.end(); ++each) {
    if (IsSameName(each.key(), name)) member = each;
  }
  if (member == _node.end()) return std::nullopt;
  return JsonReader(*member, this, member.key());
}

void JsonReader::ForEachItem(const std::function<void(const JsonReader&)>& read) const {
  // A null node has size 0, so it passes the check and yields no items.
  if (!_node.is_array() && !IsNull()) Fail("expected a list");
  for (std::size_t i = 0; i < _node.size(); ++i) read(JsonReader(_node[i], this, std::to_string(i)));
}

void JsonReader::ForEachMember(const std::function<void(const JsonReader&)>& read) const {
  if (!_node.is_object() && !IsNull()) Fail("expected an object");
  for (const auto& member : _node.items()) read(JsonReader(member.value(), this, member.key()));
}

void JsonReader::Fail(const std::string& reason) const {
  std::string place;
  // Climbs to the root, putting each name in front: item 2 of the member "Items" gives "/2", then
  // "/Items/2". The root has no parent and adds nothing.
  for (const JsonReader* reader = this; reader->_parent; reader = reader->_parent) place = "/" + reader->_name + place;
  throw JsonError("at " + (place.empty() ? "the top" : place) + ": " + reason);
}

std::string JsonWriter::Print(const std::function<void(const JsonWriter&)>& write) {
  JsonNode root;
  write(JsonWriter(root));
  return root.dump();
}

void JsonWriter::Write(bool value) const { _node = value; }

void JsonWriter::Write(int value) const { _node = value; }

// Through its shortest text, so that 0.1 is not written as 0.10000000149011612.
void JsonWriter::Write(float value) const { _node = std::stod(fmt::format("{}", value)); }

void JsonWriter::Write(double value) const { _node = value; }

void JsonWriter::Write(const std::string& value) const { _node = value; }

// Set before the first item, so that an empty list prints as [] and not as null.
void JsonWriter::BeginList() const { _node = JsonNode::array(); }

void JsonWriter::BeginObject() const { _node = JsonNode::object(); }

// The new node is null and stays so when nothing is written to it, as for an empty optional.
// Finish one item before adding the next, since growth may move the nodes that earlier writers
// refer to.
JsonWriter JsonWriter::Item() const { return JsonWriter(_node.emplace_back()); }

JsonWriter JsonWriter::Member(const std::string& name) const { return JsonWriter(_node[name]); }

// Each call uses up one name, so fields must be written in the order of the list.
JsonWriter JsonWriter::NextMember(std::string_view& names) const { return Member(TakeFieldName(names)); }

}
