#include "platform/analytics/Analytics.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "platform/engine/Log.h"

namespace eng::analytics {
namespace {

using OrderedJson = nlohmann::ordered_json;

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

JsonLinesSink::JsonLinesSink(std::filesystem::path file) : file_(std::move(file)) {
  fd_ = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    const std::string why = std::error_code(errno, std::generic_category()).message();
    Log::Warning(fmt::format("analytics: cannot open {} ({}); events will be dropped", file_.string(), why));
  }
}

JsonLinesSink::JsonLinesSink(JsonLinesSink&& other) noexcept
    : file_(std::move(other.file_)), fd_(std::exchange(other.fd_, -1)), warnedWrite_(other.warnedWrite_) {}

JsonLinesSink::~JsonLinesSink() {
  if (fd_ >= 0) ::close(fd_);
}

void JsonLinesSink::GameStarted(const std::string& levelText) {
  OrderedJson event;
  event["event"] = "game_started";
  event["level"] = levelText;
  WriteLine(Line(event));
}

void JsonLinesSink::GameFinished(bool levelCompleted, double score, const std::string& levelText) {
  OrderedJson event;
  event["event"] = "game_finished";
  event["completed"] = levelCompleted;
  event["score"] = score;
  event["level"] = levelText;
  WriteLine(Line(event));
}

void JsonLinesSink::WriteLine(std::string line) {
  if (fd_ < 0) return;
  // One write per line: with O_APPEND the line lands whole at the end.
  std::string_view rest = line;
  while (!rest.empty()) {
    const ssize_t n = ::write(fd_, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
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

void Analytics::SetSink(Sink* sink) { CurrentSink() = sink; }

Sink& Analytics::Current() {
  static DroppingSink dropping;
  Sink* sink = CurrentSink();
  return sink ? *sink : dropping;
}

}  // namespace eng::analytics

