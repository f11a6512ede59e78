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
//
// The new file is the owner's only (mode 0600). When `file` is a symbolic link
// the write goes through it: the link's final target is replaced atomically
// and the link stays a link. A loop of links is refused.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error);

enum class ReadStatus {
  Ok,
  Missing,     // nothing at the path ("no such file")
  Unreadable,  // something is there but cannot be opened or read (permissions, a loop of links, I/O)
  Failed,      // it was read, or looked at, and is not what a file of ours can be (a folder, too large)
};

struct ReadResult {
  ReadStatus status = ReadStatus::Failed;
  std::string bytes;   // when Ok
  std::string error;   // when Unreadable or Failed: why, e.g. "is a directory, not a file"
};

// Where a write to `file` lands: its final target when it is a symbolic link
// (relative links are taken from the link's folder), else `file` itself.
// False with `error` on a loop or a link that cannot be read.
bool ResolveWriteTarget(const std::filesystem::path& file, std::filesystem::path& target, std::string& error);

// Reads a whole regular file of at most maxBytes (exactly maxBytes is fine). Never blocks on a pipe or a
// device that happens to sit at the path.
ReadResult ReadWholeFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace eng::prefs
