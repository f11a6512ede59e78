/*
 * Gives a test a folder that is deleted along with its owner, and raw access to file bytes, so
 * that it can plant or inspect a file without going through the store. The log helpers search the
 * lines eng::Log has kept. That log is shared, so earlier warnings count too unless the test calls
 * eng::Log::Clear first.
 */
#pragma once
// Helpers shared by the preference suites: a scratch folder per test and a
// look at the warning lines of the log.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/engine/Log.h"

namespace prefs_test {

class TempDir {
 public:
  TempDir() {
    // mkdtemp replaces the X's in place, so it needs a writable string, and the final name is read
    // back from it.
    std::string pattern = (std::filesystem::temp_directory_path() / "pencatch-prefs-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
  }
  ~TempDir() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would delete the folder while the other object still uses it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Whether one warning line holds every one of the parts.
inline bool WarnedWith(std::initializer_list<std::string_view> parts) {
  for (const auto& line : eng::Log::Lines()) {
    if (line.level != eng::LogLevel::Warning) continue;
    // The parts must all sit in one line; spread over two warnings they do not match.
    bool all = true;
    for (std::string_view part : parts) all = all && line.text.find(part) != std::string::npos;
    if (all) return true;
  }
  return false;
}

inline int WarningCount() {
  int n = 0;
  for (const auto& line : eng::Log::Lines()) n += line.level == eng::LogLevel::Warning ? 1 : 0;
  return n;
}

}  // namespace prefs_test
