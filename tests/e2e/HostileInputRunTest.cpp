// What a hostile tester tries on the real program, headless: stored numbers
// at the ends of the int range, pipes and folders among the player's files, a
// save at its size limit, names that would overwrite a kept copy, a long guest
// history, scripts that are no files, text that would forge a log line, and
// signals. Each time the run ends with its usual exit code and message, and a
// save that was good stays good.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <string>

#include "ProgramRun.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PrefsFile.h"

namespace {

namespace fs = std::filesystem;
using eng::prefs::LoadOutcome;
using eng::prefs::PreferenceStore;
using eng::prefs::ValueMap;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

void WriteSave(const fs::path& data, const ValueMap& values) {
  WriteAll(data / "prefs.json", eng::prefs::EncodeFile(values));
}

PreferenceStore LoadSave(const fs::path& data) {
  PreferenceStore store = PreferenceStore::InFolder(data);
  EXPECT_EQ(store.Load(), LoadOutcome::Loaded) << ReadAll(data / "prefs.json").substr(0, 300);
  return store;
}

std::string Games(const fs::path& data, int games, const std::string& which = "both", int seed = 8) {
  return "--headless --autoplay --games " + std::to_string(games) + " --bot-games " + which + " --seed " +
         std::to_string(seed) + " --data-dir '" + data.string() + "'";
}

TEST(HostileInputRun, StoredNumbersAtTheIntsEndsAreBroughtIntoRangeWithAWarningEach) {
  TempDataDir data("ranges");
  WriteSave(data.path, {{"PREF_HIGH_LEVEL", INT_MAX},
                        {"PREF_UPGRADE", INT_MIN},
                        {"SAVE_REVIEW_COUNT1", INT_MAX},
                        {"HAVE_POINT", -5},
                        {"PREF_ALL_LEVEL", -7}});
  // Both games: the cut-food HUD shows the best + 1 and the next upgrade's price.
  const SplitResult r = RunGameApart(Games(data.path, 2));
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  for (const char* key : {"PREF_HIGH_LEVEL", "PREF_UPGRADE", "HAVE_POINT", "PREF_ALL_LEVEL"})
    EXPECT_NE(r.errors.find(std::string("save: ") + key + " holds"), std::string::npos) << key << "\n" << r.errors;
  const PreferenceStore saved = LoadSave(data.path);
  EXPECT_EQ(saved.GetInt("PREF_HIGH_LEVEL"), 99999);
  EXPECT_GE(saved.GetInt("PREF_UPGRADE"), 0);
  EXPECT_LE(saved.GetInt("PREF_UPGRADE"), 10);
  EXPECT_EQ(saved.GetInt("SAVE_REVIEW_COUNT1"), INT_MAX);  // held at its end, never wrapped
  EXPECT_GE(saved.GetInt("HAVE_POINT"), 0);
  EXPECT_GT(saved.GetInt("PREF_ALL_LEVEL"), 0);  // from 0, plus the pen-catch game
}

TEST(HostileInputRun, ASkinNumberOutOfRangeFallsBackToSkinZero) {
  for (const int stored : {-1, 8, 99}) {
    TempDataDir data("skin");
    WriteSave(data.path, {{"SELECT_SKIN_NO", stored}});
    const ProgramResult r = RunGame(Games(data.path, 1, "pencatch") + " --log");
    ASSERT_EQ(r.exitCode, 0) << r.output.substr(0, 2000);
    EXPECT_NE(r.output.find("[error] キャラ番号が存在しません！ --> " + std::to_string(stored)), std::string::npos)
        << stored;
    EXPECT_EQ(LoadSave(data.path).GetInt("SELECT_SKIN_NO", -100), 0) << stored;
  }
}

TEST(HostileInputRun, PipesFoldersAndLinksAmongThePlayersFilesNeitherHangNorStopSaving) {
  struct Case {
    const char* name;
    const char* what;  // at the name: fifo, dir or link
    const char* told;  // on standard error
  };
  const Case cases[] = {
      {"analytics.jsonl", "fifo", "analytics.jsonl (not a file)"},
      {"prefs.json.tmp", "fifo", "prefs.json.tmp is not a file; moved it aside"},
      {"prefs.json.tmp", "dir", "prefs.json.tmp is not a file; moved it aside"},
      {"prefs.json.tmp", "link", "prefs.json.tmp is not a file; moved it aside"},
  };
  for (const Case& c : cases) {
    TempDataDir data("special");
    const fs::path at = data.path / c.name;
    if (std::string(c.what) == "fifo") {
      ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
    }
    if (std::string(c.what) == "dir") fs::create_directory(at);
    if (std::string(c.what) == "link") fs::create_symlink("elsewhere", at);
    const SplitResult r = RunGameApart(std::string("--headless --autoplay --games 1 --bot-games pencatch --seed 3 ") +
                                       "--data-dir '" + data.path.string() + "'");
    EXPECT_EQ(r.exitCode, 0) << c.name << " " << c.what << "\n" << r.errors;
    EXPECT_NE(r.errors.find(c.told), std::string::npos) << c.name << " " << c.what << "\n" << r.errors;
    EXPECT_NE(r.output.find("saved: best count"), std::string::npos) << c.name << " " << c.what << "\n" << r.output;
    EXPECT_GT(LoadSave(data.path).GetInt("PREF_ALL_LEVEL"), 0) << c.name << " " << c.what;
  }
}

// A hang shows as the timeout's exit code 124 instead of stalling the suite.
TEST(HostileInputRun, APipeAtTheAnalyticsFileIsLeftAsItIs) {
  TempDataDir data("fifo-kept");
  const fs::path fifo = data.path / "analytics.jsonl";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const ProgramResult r = RunShell("timeout 60 env " + GameCommand(Games(data.path, 1, "pencatch")) + " 2>&1");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST(HostileInputRun, AValueThatWouldPassTheSizeLimitIsRefusedAndTheFileKeepsItsLastGoodState) {
  TempDataDir data("too-large");
  // A player name that leaves the file a few bytes short of the limit: the
  // game's first new key would take it past.
  ValueMap values{{"PREF_PLAYER_NAME", std::string(1000, 'n')}};
  const std::size_t frame = eng::prefs::EncodeFile(values).size() - 1000;
  values["PREF_PLAYER_NAME"] = std::string(eng::prefs::kMaxFileBytes - frame - 8, 'n');
  WriteSave(data.path, values);
  const std::string before = ReadAll(data.path / "prefs.json");
  ASSERT_LE(before.size(), eng::prefs::kMaxFileBytes);
  const SplitResult r = RunGameApart(Games(data.path, 1, "pencatch"));
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_NE(r.errors.find("would take"), std::string::npos) << r.errors;
  EXPECT_EQ(r.output.find("not saved"), std::string::npos) << r.output;
  EXPECT_EQ(ReadAll(data.path / "prefs.json"), before);
  EXPECT_FALSE(fs::exists(data.path / "prefs.json.corrupt-1"));
  // And the next run starts from it, not from nothing.
  EXPECT_EQ(RunGame(Games(data.path, 1, "pencatch")).exitCode, 0);
  EXPECT_EQ(LoadSave(data.path).GetString("PREF_PLAYER_NAME"), std::get<std::string>(values["PREF_PLAYER_NAME"]));
}

TEST(HostileInputRun, AKeptCorruptCopyIsNeverOverwritten) {
  TempDataDir data("aside");
  WriteAll(data.path / "prefs.json.corrupt-999999999", "first");
  WriteAll(data.path / "prefs.json", "second {");
  ASSERT_EQ(RunGameApart(Games(data.path, 1, "pencatch")).exitCode, 0);
  WriteAll(data.path / "prefs.json", "third {");
  ASSERT_EQ(RunGameApart(Games(data.path, 1, "pencatch")).exitCode, 0);
  EXPECT_EQ(ReadAll(data.path / "prefs.json.corrupt-999999999"), "first");
  EXPECT_EQ(ReadAll(data.path / "prefs.json.corrupt-1000000000"), "second {");
  EXPECT_EQ(ReadAll(data.path / "prefs.json.corrupt-1000000001"), "third {");
}

TEST(HostileInputRun, ALongGuestHistoryShrinksToTheNewestTwenty) {
  TempDataDir data("history");
  std::string history;
  for (int i = 0; i < 5000; ++i) history += std::to_string(i % 3) + ",";
  WriteSave(data.path, {{"PREF_SELECT_CHARA_NO_ARRAY", history}});
  const ProgramResult r = RunGame(Games(data.path, 1, "cutfood"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const std::string kept = LoadSave(data.path).GetString("PREF_SELECT_CHARA_NO_ARRAY");
  EXPECT_EQ(std::count(kept.begin(), kept.end(), ','), 20) << kept.substr(0, 200);
}

TEST(HostileInputRun, ATouchScriptThatIsNoFileIsBadInput) {
  TempDataDir data("script");
  const struct {
    std::string path;
    const char* told;
  } cases[] = {{"/dev/zero", "is not a file"}, {data.path.string(), "is a folder, not a file"}};
  for (const auto& c : cases) {
    const ProgramResult r = RunGame("--headless --frames 10 --script '" + c.path + "' --data-dir '" +
                                    data.path.string() + "'");
    EXPECT_EQ(r.exitCode, 2) << c.path << "\n" << r.output;
    EXPECT_NE(r.output.find(c.told), std::string::npos) << r.output;
  }
  // A pipe of endless bytes is cut off at the limit.
  const fs::path fifo = data.path / "endless";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const ProgramResult r = RunShell("(yes '1 back' > '" + fifo.string() + "' &); " +
                                   GameCommand("--headless --frames 10 --script '" + fifo.string() + "' --data-dir '" +
                                               data.path.string() + "'") +
                                   " 2>&1");
  EXPECT_EQ(r.exitCode, 2) << r.output.substr(0, 500);
  EXPECT_NE(r.output.find("is too large"), std::string::npos) << r.output.substr(0, 500);
}

TEST(HostileInputRun, OutsideTextCannotForgeALogLine) {
  TempDataDir data("forge");
  // With the prompt due at the first result, this seed's bot presses "Rate now".
  WriteSave(data.path, {{"SAVE_REVIEW_COUNT1", 2}});
  const ProgramResult r = RunGame(Games(data.path, 2, "pencatch", 6) +
                                  " --log --store-url \"$(printf 'https://example.com/a\\n[error] forged\\033[2J')\"");
  ASSERT_EQ(r.exitCode, 0) << r.output.substr(0, 2000);
  EXPECT_NE(r.output.find("https://example.com/a\\x0a[error] forged\\x1b[2J"), std::string::npos)
      << "the seed no longer opens the store link";
  EXPECT_EQ(r.output.find("\n[error] forged"), std::string::npos);
  EXPECT_EQ(r.output.find('\x1b'), std::string::npos);
  // A data folder's name reaches the summary as one line too.
  TempDataDir odd("forge-dir");
  const fs::path dir = odd.path / "a\nsaved: best count 99999";
  const ProgramResult s =
      RunGame("--headless --frames 5 --data-dir \"$(printf '" + odd.path.string() + "/a\\nsaved: best count 99999')\"");
  EXPECT_EQ(s.exitCode, 0) << s.output;
  EXPECT_EQ(s.output.find("\nsaved: best count 99999"), std::string::npos) << s.output;
  EXPECT_TRUE(fs::is_directory(dir));
}

}  // namespace
