/*
 * Wraps JSON fields in a record with a type tag, keeps it as Base64 text in the preference store,
 * and unwraps it only for the type the caller expects. AddType must have tied a type to its tag
 * before TagOf can find it. Seal makes the text that Store puts under a key; Stored fetches such a
 * text and Open checks it layer by layer. Failed reads are logged and give an empty optional.
 */
#include "save/Serializable.h"

#include <fmt/format.h>

#include <map>
#include <unordered_map>

#include "platform/crypto/Base64.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

constexpr const char* kTypeField = "type";
constexpr const char* kFieldsField = "fields";

// Which program types may be stored, and under which tags. Filled at start by
// the program's own registrations; never by anything read from the store.
struct Registry {
  std::unordered_map<std::type_index, std::string> tags;
  // The reverse of tags; AddType fills both together so they stay one to one. std::less<> allows a
  // lookup by string_view without building a string.
  std::map<std::string, std::type_index, std::less<>> types;
};
// The local static is built on the first call, so registrations run by static initialisers work in
// whatever order those run.
Registry& Types() {
  static Registry registry;
  return registry;
}
std::string& LastText() {
  static std::string text;
  return text;
}

}  // namespace

// Repeating a registration with the same tag succeeds, while a second tag for a known type gives
// false and the first stays.
bool Serializable::AddType(std::type_index type, std::string tag) {
  Registry& r = Types();
  if (auto known = r.tags.find(type); known != r.tags.end()) return known->second == tag;
  if (tag.empty() || r.types.count(tag) != 0) {
    eng::Log::Warning(fmt::format("Serializable: type tag \"{}\" is empty or taken, not registered", tag));
    return false;
  }
  // The tag is copied here because the next line moves it away.
  r.types.emplace(tag, type);
  r.tags.emplace(type, std::move(tag));
  return true;
}

// The pointer leads into the map. It stays valid as more types are added, since std::unordered_map
// does not move its elements and nothing here erases them.
const std::string* Serializable::TagOf(std::type_index type) {
  const Registry& r = Types();
  const auto it = r.tags.find(type);
  return it == r.tags.end() ? nullptr : &it->second;
}

bool Serializable::IsKnownTag(std::string_view tag) { return Types().types.count(tag) != 0; }

std::optional<std::string> Serializable::Unregistered(std::type_index type) {
  eng::Log::Warning(fmt::format("Serializable: type {} is not registered", type.name()));
  return std::nullopt;
}

// Tag "T" with fields {"a":1} becomes {"fields":{"a":1},"type":"T"} before the Base64 step.
std::string Serializable::Seal(const std::string& tag, nlohmann::json fields) {
  nlohmann::json record = {{kTypeField, tag}, {kFieldsField, std::move(fields)}};
  // Invalid UTF-8 in a string field is written as U+FFFD rather than throwing.
  return eng::crypto::Base64Encode(record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::optional<nlohmann::json> Serializable::Open(std::string_view text, const std::string& expectedTag) {
  const eng::crypto::CryptoResult bytes = eng::crypto::Base64Decode(text);
  if (!bytes.ok()) {
    Refuse(expectedTag, bytes.error);
    return std::nullopt;
  }
  // With exceptions off, malformed JSON gives a discarded value, which the next test catches.
  nlohmann::json record = nlohmann::json::parse(bytes.bytes, nullptr, /*allow_exceptions=*/false);
  if (record.is_discarded() || !record.is_object()) {
    Refuse(expectedTag, "not a stored record");
    return std::nullopt;
  }
  const auto type = record.find(kTypeField);
  const auto fields = record.find(kFieldsField);
  // The is_string test has to come before get_ref below, which throws on a value of another type.
  if (type == record.end() || !type->is_string() || fields == record.end()) {
    Refuse(expectedTag, "no type tag or fields");
    return std::nullopt;
  }
  const std::string& tag = type->get_ref<const std::string&>();
  if (tag != expectedTag) {
    // The two messages tell a record of another registered type from a tag this program does not
    // know.
    eng::Log::Warning(IsKnownTag(tag)
                          ? fmt::format("Serializable: stored type \"{}\" is not the \"{}\" asked for", tag, expectedTag)
                          : fmt::format("Serializable: unknown type tag \"{}\" refused", tag));
    return std::nullopt;
  }
  return std::move(*fields);
}

void Serializable::Refuse(const std::string& tag, std::string_view why) {
  eng::Log::Warning(fmt::format("Serializable: cannot read a \"{}\": {}", tag, why));
}

void Serializable::Store(std::string_view key, std::string text) {
  // The copy is taken before the move, which would leave text with unspecified contents.
  LastText() = text;
  eng::prefs::PlayerPrefs::SetString(key, std::move(text));
}

std::optional<std::string> Serializable::Stored(std::string_view key) {
  if (!eng::prefs::PlayerPrefs::HasKey(key)) {
    eng::Log::Warning(fmt::format("Serializable: nothing stored under \"{}\"", key));
    return std::nullopt;
  }
  return eng::prefs::PlayerPrefs::GetString(key);
}

bool Serializable::SaveComplete() { return eng::prefs::PlayerPrefs::Save(); }

// The reference is to the shared string, so the next Store changes what it shows; copy it to keep
// it.
const std::string& Serializable::LastSavedText() { return LastText(); }
