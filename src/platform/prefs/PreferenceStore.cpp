#include "platform/prefs/PreferenceStore.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <system_error>
#include <vector>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/prefs/AtomicFile.h"
#include "platform/prefs/PrefsFile.h"
#include "platform/prefs/UserDataFolder.h"

namespace eng::prefs {
namespace {

constexpr int kKeptAside = 3;

std::filesystem::path AsideName(const std::filesystem::path& file, std::uint64_t n) {
  std::filesystem::path name = file;
  name += fmt::format(".corrupt-{}", n);
  return name;
}

bool SomethingAt(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}

// The numbers N of the "<file>.corrupt-N" names that are taken, anything at
// the name (dangling links too), in rising order. A number too long to count
// is left out here; NextAsideName still never picks a name that is taken.
std::vector<std::uint64_t> TakenAsideNumbers(const std::filesystem::path& file) {
  std::vector<std::uint64_t> taken;
  const std::string prefix = file.filename().string() + ".corrupt-";
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string digits = name.substr(prefix.size());
    if (digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string::npos || digits[0] == '0') continue;
    taken.push_back(std::stoull(digits));
  }
  std::sort(taken.begin(), taken.end());
  return taken;
}

// One above the highest number taken, so the newest is always the highest;
// never a name that anything already has.
std::filesystem::path NextAsideName(const std::filesystem::path& file) {
  const std::vector<std::uint64_t> taken = TakenAsideNumbers(file);
  std::uint64_t n = taken.empty() ? 1 : taken.back() + 1;
  while (SomethingAt(AsideName(file, n))) ++n;
  return AsideName(file, n);
}

// Keeps the newest few; a folder at an old name is left alone.
void RemoveOldAside(const std::filesystem::path& file) {
  const std::vector<std::uint64_t> taken = TakenAsideNumbers(file);
  for (std::size_t i = 0; i + kKeptAside < taken.size(); ++i) {
    const std::filesystem::path old = AsideName(file, taken[i]);
    std::error_code ec;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(old, ec))) continue;
    if (std::filesystem::remove(old, ec)) Log::Info(fmt::format("prefs: removed the old {}", old.string()));
  }
}

// A key for a log line, shortened.
std::string QuotedKey(std::string_view key) {
  constexpr std::size_t kShown = 40;
  return fmt::format("\"{}{}\"", key.substr(0, kShown), key.size() > kShown ? "..." : "");
}

template <typename T>
const T* Find(const ValueMap& values, std::string_view key) {
  const auto it = values.find(key);
  return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {}

PreferenceStore PreferenceStore::InFolder(const std::filesystem::path& folder) {
  return PreferenceStore(folder / kFileName);
}

LoadOutcome PreferenceStore::Load() {
  if (IsInMemory()) return LoadOutcome::NoFile;
  inMemoryOnly_ = false;

  MoveStaleTemporaryAside();

  ReadResult read = ReadWholeFile(file_, kMaxFileBytes);
  switch (read.status) {
    case ReadStatus::Missing:
      values_.clear();
      CountEncodedBytes();
      return LoadOutcome::NoFile;
    case ReadStatus::Unreadable:
      // Not corrupt, only out of reach (its permissions, a loop of links): the
      // player's data may well be whole, so it is neither moved nor written over.
      values_.clear();
      CountEncodedBytes();
      inMemoryOnly_ = true;
      Log::WarnUser(fmt::format("prefs: {} {}; leaving it as it is, this run keeps its preferences in memory only",
                                file_.string(), read.error));
      return LoadOutcome::Unreadable;
    case ReadStatus::Failed:
      SetAside(read.error);
      return LoadOutcome::SetAside;
    case ReadStatus::Ok: break;
  }
  DecodeResult decoded = DecodeFile(read.bytes);
  if (!decoded.ok) {
    SetAside(decoded.error);
    return LoadOutcome::SetAside;
  }
  values_ = std::move(decoded.values);
  CountEncodedBytes();
  return LoadOutcome::Loaded;
}

void PreferenceStore::CountEncodedBytes() {
  encodedBytes_ = kFileFrameBytes;
  for (const auto& [key, value] : values_) encodedBytes_ += EncodedEntryBytes(key, value);
}

void PreferenceStore::MoveStaleTemporaryAside() {
  // Saves through a link build their temporary file beside the link's target.
  std::filesystem::path target = file_;
  std::string unused;
  if (!ResolveWriteTarget(file_, target, unused)) target = file_;
  const std::filesystem::path tmp = TemporaryPathFor(target);
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::symlink_status(tmp, ec);
  if (status.type() == std::filesystem::file_type::not_found) return;
  // A save cut short leaves its temporary file; the real file is still whole.
  if (std::filesystem::is_regular_file(status)) {
    if (std::filesystem::remove(tmp, ec))
      Log::Info(fmt::format("prefs: removed {}, left by a save that did not finish", tmp.string()));
    return;
  }
  // Anything else there (a pipe, a folder, a link) would stop every save: put it out of the way.
  std::filesystem::path aside;
  for (int n = 1;; ++n) {
    aside = tmp;
    aside += fmt::format(".aside-{}", n);
    if (!SomethingAt(aside)) break;
  }
  std::filesystem::rename(tmp, aside, ec);
  if (ec) {
    Log::WarnUser(fmt::format("prefs: {} is not a file and cannot be moved aside ({}); saves will fail", tmp.string(),
                              ec.message()));
  } else {
    Log::WarnUser(fmt::format("prefs: {} is not a file; moved it aside as {} so that saves work", tmp.string(),
                              aside.string()));
  }
}

void PreferenceStore::SetAside(const std::string& reason) {
  values_.clear();
  CountEncodedBytes();
  const std::filesystem::path aside = NextAsideName(file_);
  std::error_code ec;
  std::filesystem::rename(file_, aside, ec);
  if (!ec) RemoveOldAside(file_);
  if (ec) {
    Log::WarnUser(fmt::format("prefs: {} {}; could not move it aside ({}); starting with empty preferences",
                             file_.string(), reason, ec.message()));
  } else {
    Log::WarnUser(fmt::format("prefs: {} {}; kept it as {} and starting with empty preferences", file_.string(),
                             reason, aside.string()));
  }
}

bool PreferenceStore::Save() {
  if (IsInMemory()) return true;
  if (inMemoryOnly_) return false;  // said once at Load
  if (saveAtFrameEnd_) {
    pendingSave_ = true;
    return true;
  }
  return WriteFile();
}

bool PreferenceStore::FlushPendingSave() {
  if (!pendingSave_) return true;
  pendingSave_ = false;
  return WriteFile();
}

bool PreferenceStore::WriteFile() {
  if (IsInMemory()) return true;
  if (inMemoryOnly_) return false;
  std::error_code ec;
  const std::filesystem::path folder = file_.parent_path();
  if (!folder.empty()) CreatePrivateFolder(folder, ec);  // a failure shows up just below

  std::string error;
  std::string text = EncodeFile(values_);
  // A frame that saved the values the file holds already (a setter given the
  // value it had) costs no write and no flush to the disk.
  if (!saveFailing_ && FileHolds(text)) return true;
  // Set keeps the file within the limit; never write what the next Load would refuse.
  if (text.size() > kMaxFileBytes) error = fmt::format("it would take {} bytes, over the limit of {}", text.size(), kMaxFileBytes);
  if (!error.empty() || !WriteFileAtomically(file_, text, error)) {
    const std::string line =
        fmt::format("prefs: could not save {}: {}; the values stay in memory", file_.string(), error);
    // The player hears of it once, not at every save of a run.
    if (saveFailing_) {
      Log::Warning(line);
    } else {
      Log::WarnUser(line);
    }
    saveFailing_ = true;
    return false;
  }
  saveFailing_ = false;
  RememberWritten(std::move(text));
  if (onSaved) onSaved();
  return true;
}

namespace {
bool StatOf(const std::filesystem::path& file, struct stat& out) { return ::stat(file.c_str(), &out) == 0; }

bool ReadsAs(const std::filesystem::path& file, const std::string& text) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes(text.size() + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return in.gcount() == static_cast<std::streamsize>(text.size()) && bytes.compare(0, text.size(), text) == 0;
}
}  // namespace

bool PreferenceStore::FileHolds(const std::string& text) const {
  struct stat now {};
  if (!written_.known || text != written_.text || !StatOf(file_, now)) return false;
  return static_cast<std::uint64_t>(now.st_dev) == written_.device &&
         static_cast<std::uint64_t>(now.st_ino) == written_.inode &&
         static_cast<std::uint64_t>(now.st_size) == text.size() && ReadsAs(file_, text);
}

void PreferenceStore::RememberWritten(std::string text) {
  struct stat now {};
  written_.known = StatOf(file_, now) && static_cast<std::uint64_t>(now.st_size) == text.size();
  if (!written_.known) return;
  written_.text = std::move(text);
  written_.device = static_cast<std::uint64_t>(now.st_dev);
  written_.inode = static_cast<std::uint64_t>(now.st_ino);
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  const int* v = Find<int>(values_, key);
  return v ? *v : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* v = Find<float>(values_, key);
  return v ? *v : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string defaultValue) const {
  const std::string* v = Find<std::string>(values_, key);
  return v ? *v : defaultValue;
}

bool PreferenceStore::SetInt(std::string_view key, int value) { return Set(key, value); }
bool PreferenceStore::SetFloat(std::string_view key, float value) { return Set(key, value); }
bool PreferenceStore::SetString(std::string_view key, std::string value) { return Set(key, std::move(value)); }

bool PreferenceStore::Set(std::string_view key, Value value) {
  const auto it = values_.find(key);
  const std::size_t before = it == values_.end() ? 0 : EncodedEntryBytes(key, it->second);
  const std::size_t after = EncodedEntryBytes(key, value);
  const std::size_t total = encodedBytes_ - before + after;
  if (total > kMaxFileBytes) {
    const std::string line = fmt::format(
        "prefs: the value of {} ({} bytes) would take {} past {} bytes; it keeps its value", QuotedKey(key),
        after, file_.empty() ? std::string("the preferences") : file_.string(), kMaxFileBytes);
    if (warnedTooLarge_) {
      Log::Warning(line);
    } else {
      Log::WarnUser(line);
    }
    warnedTooLarge_ = true;
    return false;
  }
  encodedBytes_ = total;
  if (it != values_.end()) {
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  return true;
}

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PreferenceStore::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  encodedBytes_ -= EncodedEntryBytes(key, it->second);
  values_.erase(it);
}

void PreferenceStore::DeleteAll() {
  values_.clear();
  CountEncodedBytes();
}

}  // namespace eng::prefs
