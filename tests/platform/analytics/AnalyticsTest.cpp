// The game-started and game-finished events: as JSON lines on disk, as a
// recording, and routed through the current sink.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/analytics/Analytics.h"
#include "platform/engine/Log.h"

namespace {

namespace fs = std::filesystem;
using eng::analytics::Analytics;
using eng::analytics::JsonLinesSink;
using eng::analytics::RecordingSink;

// Gives a test a temporary folder of its own and an empty log, so files and warnings from one test
// cannot satisfy the checks of another.
class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the unique name over the six X characters in place, so it needs a mutable
    // string. dir_ is assigned after the check, so it stays empty when no folder was made.
    std::string pattern = (fs::temp_directory_path() / "pencatch-analytics-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    eng::Log::Clear();
  }
  void TearDown() override {
    // The current sink outlives a test while the sinks set here are locals, so it is detached
    // before the next test can send an event to a destroyed object.
    Analytics::SetSink(nullptr);
    // With an error code, a failed removal does not throw out of the teardown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Opens the file afresh on each call, so it shows what has reached the disk at that moment. A
  // missing file and an empty one both give no lines.
  std::vector<std::string> Lines() const {
    std::ifstream in(dir_ / "analytics.jsonl", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  fs::path dir_;
};

TEST_F(AnalyticsTest, EachEventIsOneJsonLineWrittenAtOnce) {
  JsonLinesSink sink = JsonLinesSink::InFolder(dir_);
  ASSERT_TRUE(sink.IsOpen());
  sink.GameStarted("Stage_3");
  // Read while the sink is still open: nothing waits in a buffer.
  EXPECT_EQ(Lines(), std::vector<std::string>{R"({"event":"game_started","level":"Stage_3"})"});
  sink.GameFinished(true, 0.0, "本数_4");
  // The line break inside the level has to be escaped: written raw, it would split one event over
  // two lines.
  sink.GameFinished(false, 12.5, "a \"quoted\"\nlevel");
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         R"({"event":"game_started","level":"Stage_3"})",
                         R"({"event":"game_finished","completed":true,"score":0.0,"level":"本数_4"})",
                         R"({"event":"game_finished","completed":false,"score":12.5,"level":"a \"quoted\"\nlevel"})",
                     }));
}

TEST_F(AnalyticsTest, OddTextsAndScoresStillMakeValidLines) {
  JsonLinesSink sink = JsonLinesSink::InFolder(dir_);
  // Neither 0xFF nor 0xFE can occur in UTF-8, so each becomes the replacement character U+FFFD,
  // the bytes EF BF BD expected below.
  sink.GameStarted("\xff\xfe not utf-8");
  // JSON has no notation for NaN, so the score comes out as null.
  sink.GameFinished(true, std::numeric_limits<double>::quiet_NaN(), "");
  sink.GameFinished(true, -1e300, "x");
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  for (const std::string& line : lines) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
  EXPECT_EQ(nlohmann::json::parse(lines[0])["level"], "\xEF\xBF\xBD\xEF\xBF\xBD not utf-8");
  EXPECT_TRUE(nlohmann::json::parse(lines[1])["score"].is_null());
  EXPECT_EQ(nlohmann::json::parse(lines[2])["score"], -1e300);
}

TEST_F(AnalyticsTest, ANewSinkAppendsToTheEventsOfEarlierRuns) {
  // The sink is a temporary that dies at the end of the statement, so the second one opens a file
  // already let go, as a new run would.
  JsonLinesSink(dir_ / "analytics.jsonl").GameStarted("first run");
  JsonLinesSink(dir_ / "analytics.jsonl").GameStarted("second run");
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(lines[0])["level"], "first run");
  EXPECT_EQ(nlohmann::json::parse(lines[1])["level"], "second run");
}

TEST_F(AnalyticsTest, AFileThatCannotBeOpenedWarnsAndDropsEvents) {
  // A regular file in the place of the parent folder makes opening fail whatever rights the test
  // runs with.
  std::ofstream(dir_ / "blocker") << "a file, not a folder";
  const fs::path file = dir_ / "blocker" / "analytics.jsonl";
  JsonLinesSink sink(file);
  EXPECT_FALSE(sink.IsOpen());
  EXPECT_TRUE(eng::Log::Contains("analytics: cannot open " + file.string(), eng::LogLevel::Warning));
  sink.GameStarted("dropped");
  sink.GameFinished(true, 1.0, "dropped");
  // The single entry comes from opening the file; the two dropped events add none.
  EXPECT_EQ(eng::Log::Count("analytics"), 1u);
}

TEST_F(AnalyticsTest, HeldEventsWaitUntilWrittenOrDropped) {
  JsonLinesSink sink = JsonLinesSink::InFolder(dir_);
  sink.HoldUntilWritten(true);
  sink.GameStarted("Stage_1");
  sink.GameFinished(false, 0.0, "本数_2");
  EXPECT_TRUE(Lines().empty());
  sink.WriteHeld();
  ASSERT_EQ(Lines().size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(Lines()[1])["level"], "本数_2");
  // Holding is still on after WriteHeld, so this event waits too. DropHeld discards it, and the
  // WriteHeld after that has nothing to add to the two lines.
  sink.GameStarted("lost with its save");
  sink.DropHeld();
  sink.WriteHeld();
  EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(AnalyticsTest, TheNewestEventsAreKeptWithinTheLimitByRotating) {
  // A line here takes 74 to 78 bytes, so 200 events come to about 15 KB, nearly four times the
  // limit, and rotation must happen more than once.
  constexpr std::size_t kLimit = 4000;
  {
    JsonLinesSink sink(dir_ / "analytics.jsonl", kLimit);
    for (int i = 0; i < 200; ++i) sink.GameFinished(true, i, "本数_" + std::to_string(i));
  }
  // A later run goes on where this one stopped.
  JsonLinesSink(dir_ / "analytics.jsonl", kLimit).GameFinished(true, 200, "本数_200");
  // file_size throws when the file is missing, so the sum below also demands that a rotated file
  // exists.
  const auto size = [&](const char* name) { return fs::file_size(dir_ / name); };
  EXPECT_LE(size("analytics.jsonl") + size("analytics.jsonl.1"), kLimit);
  EXPECT_FALSE(fs::exists(dir_ / "analytics.jsonl.2"));
  // Whole lines in both, oldest first, the newest last and none missing between them.
  std::vector<int> scores;
  // The rotated file holds the older events, so it is read first to get the scores in the order
  // they were sent.
  for (const char* name : {"analytics.jsonl.1", "analytics.jsonl"}) {
    std::ifstream in(dir_ / name);
    for (std::string line; std::getline(in, line);) scores.push_back(nlohmann::json::parse(line)["score"].get<int>());
  }
  // Stops before back() on an empty list, and keeps the sequence check below from passing on next
  // to nothing.
  ASSERT_GT(scores.size(), 10u);
  EXPECT_EQ(scores.back(), 200);
  // Scores were sent as 0, 1, 2 and so on, so a step other than one means a line lost, repeated or
  // out of order at a rotation.
  for (std::size_t i = 1; i < scores.size(); ++i) EXPECT_EQ(scores[i], scores[i - 1] + 1);
}

TEST_F(AnalyticsTest, APipeAtTheFileIsNeverWaitedOn) {
  const fs::path file = dir_ / "analytics.jsonl";
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  JsonLinesSink sink(file);  // would block for ever without a reader
  EXPECT_FALSE(sink.IsOpen());
  EXPECT_TRUE(eng::Log::Contains("not a file", eng::LogLevel::Warning));
  sink.GameStarted("dropped");
  // The pipe must still be there: the sink may not replace what it finds at the path with a file
  // of its own.
  EXPECT_TRUE(fs::is_fifo(file));
}

TEST_F(AnalyticsTest, EventsGoToTheCurrentSinkAndNowhereWithoutOne) {
  Analytics::Current().GameStarted("nobody listens");  // dropped, and harmless
  RecordingSink recording;
  Analytics::SetSink(&recording);
  Analytics::Current().GameStarted("Stage_1");
  Analytics::Current().GameFinished(true, 3.5, "Stage_1");
  Analytics::SetSink(nullptr);
  // Sent after the sink was taken away, so it must be missing from the two events expected below.
  Analytics::Current().GameFinished(false, 0.0, "after");

  using Event = RecordingSink::Event;
  using Kind = RecordingSink::Kind;
  EXPECT_EQ(recording.Events(), (std::vector<Event>{{Kind::GameStarted, false, 0.0, "Stage_1"},
                                                    {Kind::GameFinished, true, 3.5, "Stage_1"}}));
}

}  // namespace
