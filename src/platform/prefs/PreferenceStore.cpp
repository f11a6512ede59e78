#include "platform/prefs/PreferenceStore.h"

#include <fmt/format.h>

#include <system_error>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/prefs/AtomicFile.h"
#include "platform/prefs/PrefsFile.h"

namespace eng::prefs {
namespace {

// The first "<file>.corrupt-N" that is not taken. Taken includes dangling links
// and anything else at the name, so nothing kept before is ever replaced.
std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
  for (int n = 1;; ++n) {
    std::filesystem::path candidate = file;
    candidate += fmt::format(".corrupt-{}", n);
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(candidate, ec);
    // On an error ("none") the name is as good as any: the rename will say why.
    if (status.type() == std::filesystem::file_type::not_found || status.type() == std::filesystem::file_type::none) {
      return candidate;
    }
  }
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

  // A save cut short leaves its temporary file; the real file is still whole.
  std::error_code ec;
  const std::filesystem::path tmp = TemporaryPathFor(file_);
  if (std::filesystem::is_regular_file(std::filesystem::symlink_status(tmp, ec)) &&
      std::filesystem::remove(tmp, ec)) {
    Log::Info(fmt::format("prefs: removed {}, left by a save that did not finish", tmp.string()));
  }

  ReadResult read = ReadWholeFile(file_, kMaxFileBytes);
  switch (read.status) {
    case ReadStatus::Missing:
      values_.clear();
      return LoadOutcome::NoFile;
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
  return LoadOutcome::Loaded;
}

void PreferenceStore::SetAside(const std::string& reason) {
  values_.clear();
  const std::filesystem::path aside = FreeAsideName(file_);
  std::error_code ec;
  std::filesystem::rename(file_, aside, ec);
  if (ec) {
    Log::Warning(fmt::format("prefs: {} {}; could not move it aside ({}); starting with empty preferences",
                             file_.string(), reason, ec.message()));
  } else {
    Log::Warning(fmt::format("prefs: {} {}; kept it as {} and starting with empty preferences", file_.string(),
                             reason, aside.string()));
  }
}

bool PreferenceStore::Save() {
  if (IsInMemory()) return true;
  std::error_code ec;
  const std::filesystem::path folder = file_.parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);  // a failure shows up just below

  std::string error;
  if (!WriteFileAtomically(file_, EncodeFile(values_), error)) {
    Log::Warning(fmt::format("prefs: could not save {}: {}; the values stay in memory", file_.string(), error));
    return false;
  }
  if (onSaved) onSaved();
  return true;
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

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

void PreferenceStore::Set(std::string_view key, Value value) {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
}

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PreferenceStore::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void PreferenceStore::DeleteAll() { values_.clear(); }

}  // namespace eng::prefs
