#pragma once
// The game's one way to its preferences: static calls that forward to the
// current store.
//
// The program makes its PreferenceStore on the user data folder, loads it and
// sets it here; test fixtures do the same with a temporary folder. The store is
// not owned: whoever sets it keeps it alive until they set another (or nullptr).
//
// With no store set, the calls go to a store of our own that lives in memory
// only and never touches disk, so unit tests of game code that reads or writes
// preferences need no files at all (Save then just returns true). Its values
// last for the whole process; a test that wants a clean slate calls DeleteAll.
#include <string>
#include <string_view>
#include <utility>

#include "platform/prefs/PreferenceStore.h"

namespace eng::prefs {

class PlayerPrefs {
 public:
  // nullptr goes back to the in-memory store.
  static void SetStore(PreferenceStore* store);
  static PreferenceStore& Current();

  static int GetInt(std::string_view key, int defaultValue = 0) { return Current().GetInt(key, defaultValue); }
  static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
    return Current().GetFloat(key, defaultValue);
  }
  static std::string GetString(std::string_view key, std::string defaultValue = "") {
    return Current().GetString(key, std::move(defaultValue));
  }
  static void SetInt(std::string_view key, int value) { Current().SetInt(key, value); }
  static void SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }
  static void SetString(std::string_view key, std::string value) { Current().SetString(key, std::move(value)); }
  static bool HasKey(std::string_view key) { return Current().HasKey(key); }
  static void DeleteKey(std::string_view key) { Current().DeleteKey(key); }
  static void DeleteAll() { Current().DeleteAll(); }
  static bool Save() { return Current().Save(); }
};

}  // namespace eng::prefs
