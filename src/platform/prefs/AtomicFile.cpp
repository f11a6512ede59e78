#include "platform/prefs/AtomicFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

namespace eng::prefs {
namespace {

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

// Closes the descriptor on every path out; Release() hands it back for an
// explicit, checked close.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view bytes, int& err) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

int SyncRetrying(int fd) {
  int rc;
  do rc = ::fsync(fd);
  while (rc != 0 && errno == EINTR);
  return rc;
}

}  // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& file) {
  std::filesystem::path tmp = file;
  tmp += ".tmp";
  return tmp;
}

bool ResolveWriteTarget(const std::filesystem::path& file, std::filesystem::path& target, std::string& error) {
  // The same bound as the kernel's on links followed in one path.
  constexpr int kMaxLinks = 40;
  std::filesystem::path at = file;
  for (int hop = 0; hop <= kMaxLinks; ++hop) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      target = at;  // not a link (or nothing there yet): write here
      return true;
    }
    std::error_code ec;
    const std::filesystem::path next = std::filesystem::read_symlink(at, ec);
    if (ec) {
      error = fmt::format("cannot follow the link {} ({})", at.string(), ec.message());
      return false;
    }
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
  error = fmt::format("{} is a loop of symbolic links", file.string());
  return false;
}

bool WriteFileAtomically(const std::filesystem::path& linkOrFile, std::string_view bytes, std::string& error) {
  std::filesystem::path file;
  if (!ResolveWriteTarget(linkOrFile, file, error)) return false;
  const std::filesystem::path tmp = TemporaryPathFor(file);
  auto fail = [&](std::string what, int err) {
    error = fmt::format("{} ({})", what, ErrnoText(err));
    ::unlink(tmp.c_str());
    return false;
  };

  // O_NONBLOCK: a pipe someone left at the name must not stall the game.
  Fd out(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600));
  if (out.get() < 0) {
    // Nothing was created, so there is nothing to remove.
    error = fmt::format("cannot create {} ({})", tmp.string(), ErrnoText(errno));
    return false;
  }
  struct stat st {};
  if (::fstat(out.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
    // Not ours to remove: something else sits at the name.
    error = fmt::format("cannot create {} (something that is not a file is there)", tmp.string());
    return false;
  }
  int err = 0;
  if (!WriteAll(out.get(), bytes, err)) return fail("cannot write " + tmp.string(), err);
  if (SyncRetrying(out.get()) != 0) return fail("cannot flush " + tmp.string(), errno);
  // A failing close can be the first news of a lost write on some file systems.
  if (::close(out.Release()) != 0) return fail("cannot close " + tmp.string(), errno);
  if (::rename(tmp.c_str(), file.c_str()) != 0) return fail("cannot replace " + file.string(), errno);

  // The new contents are in place; flushing the folder makes the rename itself
  // survive a power cut. File systems that cannot flush a folder say EINVAL.
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) {
    error = fmt::format("cannot open {} to flush it ({})", folder.string(), ErrnoText(errno));
    return false;
  }
  if (SyncRetrying(dir.get()) != 0 && errno != EINVAL) {
    error = fmt::format("cannot flush {} ({})", folder.string(), ErrnoText(errno));
    return false;
  }
  return true;
}

ReadResult ReadWholeFile(const std::filesystem::path& file, std::size_t maxBytes) {
  ReadResult result;
  // O_NONBLOCK keeps a pipe at the path from stalling the game; it does not
  // change how a regular file reads.
  Fd in(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (in.get() < 0) {
    // ENOTDIR: a part of the path is a plain file, so no file can be there either.
    if (errno == ENOENT || errno == ENOTDIR) {
      result.status = ReadStatus::Missing;
    } else {
      result.status = ReadStatus::Unreadable;
      result.error = fmt::format("cannot be opened ({})", ErrnoText(errno));
    }
    return result;
  }
  struct stat st {};
  if (::fstat(in.get(), &st) != 0) {
    result.status = ReadStatus::Unreadable;
    result.error = fmt::format("cannot be examined ({})", ErrnoText(errno));
    return result;
  }
  if (!S_ISREG(st.st_mode)) {
    result.error = S_ISDIR(st.st_mode) ? "is a directory, not a file" : "is not a regular file";
    return result;
  }
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    result.error = fmt::format("is too large ({} bytes)", static_cast<long long>(st.st_size));
    return result;
  }

  std::string bytes;
  bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t have = 0;
  for (;;) {
    // The size can change under us; read until the end, within the limit.
    if (have == bytes.size()) {
      if (bytes.size() >= maxBytes + 1) break;
      bytes.resize(std::min(maxBytes + 1, bytes.size() + 4096));
    }
    const ssize_t n = ::read(in.get(), bytes.data() + have, bytes.size() - have);
    if (n < 0) {
      if (errno == EINTR) continue;
      result.status = ReadStatus::Unreadable;
      result.error = fmt::format("cannot be read ({})", ErrnoText(errno));
      return result;
    }
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  if (have > maxBytes) {
    result.error = fmt::format("is too large (over {} bytes)", maxBytes);
    return result;
  }
  bytes.resize(have);
  result.status = ReadStatus::Ok;
  result.bytes = std::move(bytes);
  return result;
}

}  // namespace eng::prefs
