/*
 * Turns game starts and finishes into JSON lines in a size-limited file, and hands callers the one
 * process-wide sink. An event becomes a line of text that either waits in held_ or goes straight
 * to Append; WriteHeld later sends the waiting lines down the same path. Append keeps the size
 * limit by calling Rotate, which reopens the file through Open. fd_ at -1 means events are
 * dropped, so code that runs after Open has to check it. Nothing here locks, so a sink needs its
 * calls made one at a time.
 */
#include "platform/analytics/Analytics.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "platform/engine/Log.h"

namespace eng::analytics {
namespace {

using OrderedJson = nlohmann::ordered_json;

// An indent of -1 gives compact output, and JSON escapes line breaks inside strings, so the added
// newline is the only one in the record. WriteHeld relies on that to split the held text.
std::string Line(const OrderedJson& event) {
  return event.dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace) + '\n';
}

class DroppingSink final : public Sink {
 public:
  void GameStarted(const std::string&) override {}
  void GameFinished(bool, double, const std::string&) override {}
};

Sink*& CurrentSink() {
  static Sink* sink = nullptr;
  return sink;
}

}  // namespace

JsonLinesSink::JsonLinesSink(std::filesystem::path file, std::size_t limitBytes)
    : file_(std::move(file)), limitBytes_(limitBytes) {
  Open();
}

void JsonLinesSink::Open() {
  // O_NONBLOCK: opening a pipe that sits at the name would wait for a reader forever.
  fd_ = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0600);
  if (fd_ < 0) {
    // ENXIO: a pipe with nobody reading it.
    const std::string why =
        errno == ENXIO ? "not a file" : std::error_code(errno, std::generic_category()).message();
    Log::WarnUser(fmt::format("analytics: cannot open {} ({}); events will be dropped", file_.string(), why));
    return;
  }
  // The open descriptor is examined, not the path, so the answer is about the very file that will
  // be written.
  struct stat st {};
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    Log::WarnUser(fmt::format("analytics: {} is not a file; events will be dropped", file_.string()));
    return;
  }
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
  // Text left by earlier runs counts towards the limit too.
  size_ = static_cast<std::size_t>(st.st_size);
}

// Open reports no result: if it fails, fd_ stays at -1 and the caller must look at it before
// writing.
void JsonLinesSink::Rotate() {
  std::filesystem::path older = file_;
  older += ".1";
  ::close(fd_);
  fd_ = -1;
  if (::rename(file_.c_str(), older.c_str()) != 0) {
    // Keep within the limit all the same: the file starts again.
    const std::string why = std::error_code(errno, std::generic_category()).message();
    Log::Warning(fmt::format("analytics: cannot move {} to {} ({}); starting it again", file_.string(),
                             older.string(), why));
    if (::truncate(file_.c_str(), 0) != 0) warnedWrite_ = true;
  }
  Open();
}

// The source is left with -1, so its destructor does not close the descriptor that now belongs to
// this sink.
JsonLinesSink::JsonLinesSink(JsonLinesSink&& other) noexcept
    : file_(std::move(other.file_)),
      limitBytes_(other.limitBytes_),
      fd_(std::exchange(other.fd_, -1)),
      size_(other.size_),
      warnedWrite_(other.warnedWrite_),
      hold_(other.hold_),
      held_(std::move(other.held_)) {}

JsonLinesSink::~JsonLinesSink() {
  if (fd_ >= 0) ::close(fd_);
}

void JsonLinesSink::GameStarted(const std::string& levelText) {
  OrderedJson event;
  event["event"] = "game_started";
  event["level"] = levelText;
  WriteLine(Line(event));
}

// The ordered JSON type writes keys in the order they are added here, so reordering these lines
// changes the file's layout.
void JsonLinesSink::GameFinished(bool levelCompleted, double score, const std::string& levelText) {
  OrderedJson event;
  event["event"] = "game_finished";
  event["completed"] = levelCompleted;
  event["score"] = score;
  event["level"] = levelText;
  WriteLine(Line(event));
}

void JsonLinesSink::WriteLine(std::string line) {
  if (hold_) {
    held_ += line;
    return;
  }
  Append(line);
}

void JsonLinesSink::WriteHeld() {
  std::string lines = std::move(held_);
  // A moved-from string has unspecified contents; HasHeld needs it to be really empty.
  held_.clear();
  // Lines are appended one at a time so that a rotation can only fall between two of them. For
  // "a\nb\n" the pieces start at 0 and 2.
  for (std::size_t at = 0; at < lines.size();) {
    const std::size_t end = lines.find('\n', at);
    const std::size_t next = end == std::string::npos ? lines.size() : end + 1;
    Append(std::string_view(lines).substr(at, next - at));
    at = next;
  }
}

void JsonLinesSink::Append(std::string_view line) {
  // With the default limit half is 524288 bytes: a file of 524200 bytes rotates before a 100-byte
  // line. An empty file is never rotated, so a line longer than half still gets written.
  if (fd_ >= 0 && size_ > 0 && size_ + line.size() > limitBytes_ / 2) Rotate();
  if (fd_ < 0) return;
  // One write per line: with O_APPEND the line lands whole at the end.
  std::string_view rest = line;
  size_ += line.size();
  while (!rest.empty()) {
    const ssize_t n = ::write(fd_, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns 0 sets no errno, so a general I/O error stands in for it.
      const int err = n < 0 ? errno : EIO;
      if (!warnedWrite_) {
        const std::string why = std::error_code(err, std::generic_category()).message();
        Log::Warning(fmt::format("analytics: cannot write to {} ({}); dropping the event", file_.string(), why));
        warnedWrite_ = true;
      }
      return;
    }
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
}

void RecordingSink::GameStarted(const std::string& levelText) {
  events_.push_back({Kind::GameStarted, false, 0.0, levelText});
}

void RecordingSink::GameFinished(bool levelCompleted, double score, const std::string& levelText) {
  events_.push_back({Kind::GameFinished, levelCompleted, score, levelText});
}

// The pointer is kept, not the object: reset it with nullptr before the sink is destroyed.
void Analytics::SetSink(Sink* sink) { CurrentSink() = sink; }

Sink& Analytics::Current() {
  static DroppingSink dropping;
  Sink* sink = CurrentSink();
  return sink ? *sink : dropping;
}

}  // namespace eng::analytics

