#pragma once
// Any object of a type the program registers, kept in the preference store as
// Base64 text of a self-describing record: its type tag and its fields, as
// JSON.
//
//   struct Medal { int level = 0; std::string name; };
//   NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Medal, level, name)   // the fields
//   Serializable::Register<Medal>("Medal");                  // once, at start
//   Serializable::SaveData("MEDAL", Medal{3, "gold"});
//   Medal m;
//   if (Serializable::Loaddata("MEDAL", m)) ...
//
// Only registered types are written or read, and a record restores only the
// type the caller asks for: a missing key, text that is not Base64 or JSON, an
// unknown or different type tag, or fields that do not fit the type are
// refused with a warning line and leave the caller's object untouched. Nothing
// in a stored record can make the program build a type it did not ask for.
//
// Like the other store helpers this never saves the store by itself: call
// SaveComplete (or PlayerPrefs::Save) when the values should reach the disk.
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include <nlohmann/json.hpp>

class Serializable {
 public:
  // Makes T storable under typeTag. T needs to_json/from_json for nlohmann and
  // a default constructor. Registering a type again keeps its first tag; a tag
  // already taken by another type is refused (logged).
  template <class T>
  static bool Register(std::string_view typeTag) {
    return AddType(typeid(T), std::string(typeTag));
  }
  template <class T>
  static bool IsRegistered() {
    return TagOf(typeid(T)) != nullptr;
  }

  // The record's text, or nothing when T is not registered (logged).
  template <class T>
  static std::optional<std::string> Encode(const T& value) {
    const std::string* tag = TagOf(typeid(T));
    if (!tag) return Unregistered(typeid(T));
    nlohmann::json fields = value;
    return Seal(*tag, std::move(fields));
  }
  // True and `out` filled when `text` holds a record of T; otherwise false, a
  // warning line, and `out` unchanged.
  template <class T>
  static bool Decode(std::string_view text, T& out) {
    const std::string* tag = TagOf(typeid(T));
    if (!tag) return Unregistered(typeid(T)).has_value();
    std::optional<nlohmann::json> fields = Open(text, *tag);
    if (!fields) return false;
    try {
      T value = fields->template get<T>();
      out = std::move(value);
      return true;
    } catch (const std::exception& e) {  // nlohmann's errors, or the type's own
      Refuse(*tag, e.what());
      return false;
    }
  }

  // Stores the record under the key (remembered as LastSavedText); false when
  // T is not registered.
  template <class T>
  static bool SaveData(std::string_view _saveKey, const T& _saveData) {
    std::optional<std::string> text = Encode(_saveData);
    if (!text) return false;
    Store(_saveKey, std::move(*text));
    return true;
  }
  template <class T>
  static bool Loaddata(std::string_view _saveKey, T& _saveData) {
    std::optional<std::string> text = Stored(_saveKey);
    return text && Decode(*text, _saveData);
  }

  // Saves the preference store to disk.
  static bool SaveComplete();
  static const std::string& LastSavedText();

 private:
  static bool AddType(std::type_index type, std::string tag);
  static const std::string* TagOf(std::type_index type);
  static bool IsKnownTag(std::string_view tag);
  static std::optional<std::string> Unregistered(std::type_index type);
  static std::string Seal(const std::string& tag, nlohmann::json fields);
  static std::optional<nlohmann::json> Open(std::string_view text, const std::string& expectedTag);
  static void Refuse(const std::string& tag, std::string_view why);
  static void Store(std::string_view key, std::string text);
  static std::optional<std::string> Stored(std::string_view key);
};
