#pragma once
// The key-value preference store: typed values (int, float, string) under
// string keys, kept in memory and written to one file on Save.
//
// Keys are any strings at all: empty, with spaces, newlines, NUL bytes or bytes
// that are not UTF-8. Reading a key as another type than it was set with gives
// the default, as engine preference stores usually do.
//
// A store made with a file reads it on Load and writes it on Save, atomically
// (see AtomicFile.h). A bad file at Load (corrupt, cut short, the wrong shape,
// a directory, too large) is never fatal: it is logged with the reason, moved
// aside as "<file>.corrupt-N" (N one above the highest taken; only the three
// newest are kept) and the store starts empty. A file that is there but cannot
// be read (its permissions, a loop of links) is not corrupt: it is left alone,
// untouched by later saves too, and the store runs in memory for this run. A
// missing file is simply an empty store. A failed Save logs a warning and
// returns false; the values stay in memory for the next try. Each of these
// tells the player with one warning line, whether or not the log is printed.
//
// A default-made store lives in memory only: Load and Save never touch disk.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/prefs/PrefsValue.h"

namespace eng::prefs {

enum class LoadOutcome {
  Loaded,    // the file was read
  NoFile,    // there was no file (or the store has none): nothing to read
  SetAside,  // the file was bad: logged, moved aside, the store starts empty
  Unreadable,  // the file cannot be read: left alone, the store starts empty and never saves
};

class PreferenceStore {
 public:
  static constexpr const char* kFileName = "prefs.json";

  // In memory only.
  PreferenceStore() = default;
  explicit PreferenceStore(std::filesystem::path file);
  // The store at <folder>/prefs.json.
  static PreferenceStore InFolder(const std::filesystem::path& folder);

  // Replaces the values in memory with those of the file. Also removes a
  // temporary file that a save cut short by a crash left behind.
  LoadOutcome Load();
  // Writes every value, changed or not; callers use it to flush.
  bool Save();

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string defaultValue = "") const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Called after every save that reached the file: where files live in
  // memory until flushed (a browser's storage), the host flushes here.
  std::function<void()> onSaved;

  bool IsInMemory() const { return file_.empty(); }
  // After an unreadable file at Load: Save writes nothing and returns false.
  bool KeepsToMemory() const { return inMemoryOnly_; }
  const std::filesystem::path& File() const { return file_; }
  const ValueMap& Values() const { return values_; }

 private:
  void Set(std::string_view key, Value value);
  void SetAside(const std::string& reason);

  std::filesystem::path file_;
  ValueMap values_;
  bool inMemoryOnly_ = false;
  bool saveFailing_ = false;  // the last save failed (and the player was told)
};

}  // namespace eng::prefs
