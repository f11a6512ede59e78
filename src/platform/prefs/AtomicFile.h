#pragma once
// Whole-file reads and crash-safe whole-file writes, for the preference store
// and anything else that keeps a small file in the user data folder.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace eng::prefs {

// Where WriteFileAtomically builds the new contents before they replace the
// file: beside it, so that the final rename stays within one file system.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& file);

// Replaces `file` with `bytes` so that a crash or power cut at any moment
// leaves either the old contents or the new ones, never a mix: the bytes go to
// the temporary file, which is flushed to disk, renamed over the old file, and
// then the folder itself is flushed so the rename is durable too.
// On failure it returns false with a readable reason in `error`; the old file
// is untouched and the temporary file is removed.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error);

enum class ReadStatus { Ok, Missing, Failed };

struct ReadResult {
  ReadStatus status = ReadStatus::Failed;
  std::string bytes;   // when Ok
  std::string error;   // when Failed: why, e.g. "is a directory, not a file"
};

// Reads a whole regular file of at most maxBytes. Never blocks on a pipe or a
// device that happens to sit at the path.
ReadResult ReadWholeFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace eng::prefs
