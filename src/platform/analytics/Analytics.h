#pragma once
// The two events the game reports: a game started and a game finished. Where
// they go is a Sink: JSON lines in the user data folder for the running game,
// a recording for tests, or nowhere.
#include <filesystem>
#include <string>
#include <vector>

namespace eng::analytics {

class Sink {
 public:
  virtual ~Sink() = default;
  virtual void GameStarted(const std::string& levelText) = 0;
  virtual void GameFinished(bool levelCompleted, double score, const std::string& levelText) = 0;
};

// Appends one JSON object per event to a file, one line each, written through
// at once so that a crash loses at most the event being written:
//   {"event":"game_started","level":"Stage_3"}
//   {"event":"game_finished","completed":true,"score":0.0,"level":"本数_4"}
// Level texts go out as the UTF-8 they are (bytes that are not UTF-8 become
// U+FFFD); a score JSON cannot hold (NaN, infinity) is written as null.
// The file is the owner's only (0600). If it cannot be opened (or is not a
// plain file: a pipe there never stalls the game), a warning is logged and
// events are dropped; a failed write is logged once and later events still try.
//
// The newest events are kept within a size limit: when a line would take the
// file past half of it, the file becomes "analytics.jsonl.1" (replacing the one
// before) and a new one starts, so the two together stay under the limit.
//
// With HoldUntilWritten(true) events wait in memory until WriteHeld(): the
// running game writes them once the frame's save has reached the disk, so no
// event ever counts a game that the save lost.
class JsonLinesSink final : public Sink {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  static constexpr std::size_t kDefaultLimitBytes = 1024 * 1024;

  explicit JsonLinesSink(std::filesystem::path file, std::size_t limitBytes = kDefaultLimitBytes);
  // The sink on <folder>/analytics.jsonl.
  static JsonLinesSink InFolder(const std::filesystem::path& folder) { return JsonLinesSink(folder / kFileName); }
  ~JsonLinesSink() override;
  JsonLinesSink(JsonLinesSink&& other) noexcept;
  JsonLinesSink& operator=(JsonLinesSink&&) = delete;
  JsonLinesSink(const JsonLinesSink&) = delete;
  JsonLinesSink& operator=(const JsonLinesSink&) = delete;

  void GameStarted(const std::string& levelText) override;
  void GameFinished(bool levelCompleted, double score, const std::string& levelText) override;

  void HoldUntilWritten(bool hold) { hold_ = hold; }
  // Writes the events held so far.
  void WriteHeld();
  // Drops the events held so far (their game's save never reached the disk).
  void DropHeld() { held_.clear(); }
  bool HasHeld() const { return !held_.empty(); }

  bool IsOpen() const { return fd_ >= 0; }
  const std::filesystem::path& File() const { return file_; }

 private:
  void WriteLine(std::string line);
  void Append(std::string_view line);
  void Open();
  void Rotate();

  std::filesystem::path file_;
  std::size_t limitBytes_;
  int fd_ = -1;
  std::size_t size_ = 0;  // of the open file
  bool warnedWrite_ = false;
  bool hold_ = false;
  std::string held_;
};

// Keeps every event, for tests.
class RecordingSink final : public Sink {
 public:
  enum class Kind { GameStarted, GameFinished };
  struct Event {
    Kind kind = Kind::GameStarted;
    bool completed = false;  // game-finished events only
    double score = 0.0;      // game-finished events only
    std::string level;
    bool operator==(const Event&) const = default;
  };

  void GameStarted(const std::string& levelText) override;
  void GameFinished(bool levelCompleted, double score, const std::string& levelText) override;

  const std::vector<Event>& Events() const { return events_; }
  void Clear() { events_.clear(); }

 private:
  std::vector<Event> events_;
};

// Where the game sends its events. The sink is not owned; with none set (or
// after SetSink(nullptr)) events are dropped.
class Analytics {
 public:
  static void SetSink(Sink* sink);
  static Sink& Current();
};

}  // namespace eng::analytics
