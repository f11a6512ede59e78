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
// The file never grows past kMaxFileBytes, the limit its reader refuses above:
// a value that would take it past is refused when it is set (a warning; the
// key keeps its value), so what is saved can always be read back.
//
// A leftover "<file>.tmp" that is not a plain file (a pipe, a folder, a link)
// would make every save fail or wait: Load moves it aside with a warning.
//
// With SetSaveAtFrameEnd(true), Save only marks the store as changed and
// FlushPendingSave writes it: the running game flushes once at the end of each
// frame, so many setters in one frame cost one write, and a kill loses at most
// that frame's changes (the write itself is atomic).
//
// A default-made store lives in memory only: Load and Save never touch disk.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/prefs/PrefsFile.h"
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
  // Writes every value, changed or not; callers use it to flush. When saves
  // wait for the end of the frame it only marks the store to be written.
  bool Save();

  void SetSaveAtFrameEnd(bool atFrameEnd) { saveAtFrameEnd_ = atFrameEnd; }
  bool HasPendingSave() const { return pendingSave_; }
  // Writes the store if a Save waits; true when nothing waits or it was written.
  bool FlushPendingSave();

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string defaultValue = "") const;

  // False (and a warning) when the value would take the file past its limit.
  bool SetInt(std::string_view key, int value);
  bool SetFloat(std::string_view key, float value);
  bool SetString(std::string_view key, std::string value);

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
  bool Set(std::string_view key, Value value);
  void SetAside(const std::string& reason);
  void MoveStaleTemporaryAside();
  bool WriteFile();
  void CountEncodedBytes();
  // Whether `text` is what our last write put in the file and the file is
  // still that one (not removed or replaced) holding those very bytes:
  // writing it again would change nothing.
  bool FileHolds(const std::string& text) const;
  void RememberWritten(std::string text);

  std::filesystem::path file_;
  ValueMap values_;
  bool inMemoryOnly_ = false;
  bool saveFailing_ = false;  // the last save failed (and the player was told)
  bool saveAtFrameEnd_ = false;
  bool pendingSave_ = false;
  bool warnedTooLarge_ = false;
  std::size_t encodedBytes_ = kFileFrameBytes;  // what the file would take now
  // The last write that reached the file, and the file it made.
  struct Written {
    bool known = false;
    std::string text;
    std::uint64_t device = 0, inode = 0;
  };
  Written written_;
};

}  // namespace eng::prefs
