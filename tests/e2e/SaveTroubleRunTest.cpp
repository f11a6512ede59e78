// Trouble with the save and the screenshots, through the real program with its
// log quiet: the player still reads one warning line for each on standard
// error, the run goes on, and nothing of the player's is lost or replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "ProgramRun.h"

namespace {

namespace fs = std::filesystem;

// Written and compared byte for byte, so a test can tell an untouched save from a rewritten one.
constexpr const char* kSave = R"({"format":1,"values":{"BestScore":{"int":42}}})";

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The search resumes one character after each hit, so overlapping hits count too: "aa" in "aaa" is
// found at 0 and 1, giving 2.
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// One game by the bot: it saves at the game's end.
std::string OneGame(const fs::path& data) {
  // The run ends by itself after one game, and the fixed seed keeps that game the same from run to
  // run.
  return "--headless --autoplay --games 1 --seed 8 --data-dir '" + data.string() + "'";
}

// A path that runs through a plain file cannot be made into a folder, whatever the user's rights,
// so this holds for root as well. The run must still end with 0.
TEST(SaveTroubleRun, ASaveThatCannotBeWrittenIsToldOnce) {
  TempDataDir data("save-blocked");
  std::ofstream(data.path / "blocker") << "a file where the folder should be";
  const SplitResult r = RunGameApart(OneGame(data.path / "blocker" / "data"));
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(Count(r.errors, "could not save"), 1u) << r.errors;
}

TEST(SaveTroubleRun, AnUnreadableSaveIsLeftAsItIsAndTheRunGoesOnInMemory) {
  TempDataDir data("save-unreadable");
  // A loop of links cannot be opened by anyone, root included.
  fs::create_symlink("prefs.json", data.path / "prefs.json");
  const SplitResult r = RunGameApart(OneGame(data.path));
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(Count(r.errors, "prefs.json cannot be opened"), 1u) << r.errors;
  EXPECT_NE(r.errors.find("in memory only"), std::string::npos) << r.errors;
  // is_symlink looks at the link itself; following it would run into the loop.
  EXPECT_TRUE(fs::is_symlink(data.path / "prefs.json"));
  EXPECT_EQ(fs::read_symlink(data.path / "prefs.json"), "prefs.json");
  // Asks about the entry itself. Had the link been moved aside, it would still point at
  // prefs.json, and a check that follows links would miss it whenever that target was gone.
  EXPECT_FALSE(fs::exists(fs::symlink_status(data.path / "prefs.json.corrupt-1")));
}

TEST(SaveTroubleRun, ASaveWithoutReadPermissionIsLeftAsItIs) {
  // The same for a file the player may not read (root reads any file whatever
  // its mode, so for root the loop of links above stands in).
  if (::geteuid() == 0) GTEST_SKIP() << "root reads a mode-000 file";
  TempDataDir data("save-no-read");
  std::ofstream(data.path / "prefs.json", std::ios::binary) << kSave;
  fs::permissions(data.path / "prefs.json", fs::perms::none);
  const SplitResult r = RunGameApart(OneGame(data.path));
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(Count(r.errors, "Permission denied"), 1u) << r.errors;
  // Still mode 000, so the file was not replaced by a new one with its own mode. This has to come
  // before the next line changes the mode.
  EXPECT_EQ(fs::status(data.path / "prefs.json").permissions(), fs::perms::none);
  // Without read permission given back, ReadAll would return an empty string and the comparison
  // would fail for the wrong reason.
  fs::permissions(data.path / "prefs.json", fs::perms::owner_read);
  EXPECT_EQ(ReadAll(data.path / "prefs.json"), kSave);
  EXPECT_FALSE(fs::exists(data.path / "prefs.json.corrupt-1"));
}

TEST(SaveTroubleRun, ACorruptSaveIsToldAndKeptBeside) {
  TempDataDir data("save-corrupt");
  // JSON cut off in the middle of a key, as a half-written file would be.
  std::ofstream(data.path / "prefs.json") << "{\"format\":1,\"val";
  // The bad file is met when the save is loaded, so thirty frames without a finished game are
  // enough.
  const SplitResult r = RunGameApart("--headless --frames 30 --data-dir '" + data.path.string() + "'");
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(Count(r.errors, "prefs.json.corrupt-1"), 1u) << r.errors;
  // The copy must hold the same bytes, broken end included, so the player can still recover what
  // is there.
  EXPECT_EQ(ReadAll(data.path / "prefs.json.corrupt-1"), "{\"format\":1,\"val");
}

TEST(SaveTroubleRun, ASaveThroughALinkWritesItsTargetAndKeepsTheLink) {
  TempDataDir data("save-link");
  fs::create_directories(data.path / "elsewhere");
  std::ofstream(data.path / "elsewhere" / "mine.json", std::ios::binary) << kSave;
  // The target is relative, and the system resolves it from the folder that holds the link, not
  // from the working directory.
  fs::create_symlink("elsewhere/mine.json", data.path / "prefs.json");
  const SplitResult r = RunGameApart(OneGame(data.path));
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(fs::is_symlink(data.path / "prefs.json"));
  // Read by its real path, so a save that replaced the link with a plain file would leave the old
  // bytes here.
  const std::string saved = ReadAll(data.path / "elsewhere" / "mine.json");
  EXPECT_NE(saved, kSave) << "the game's save went through the link";
  EXPECT_NE(saved.find("\"BestScore\""), std::string::npos) << saved;
  struct stat st {};
  ASSERT_EQ(::stat((data.path / "elsewhere" / "mine.json").c_str(), &st), 0);
  // The mask drops the file type bits and keeps the permissions. The test made this file under its
  // own umask, so 0600 shows that saving through a link narrows the mode as well.
  EXPECT_EQ(st.st_mode & 0777u, 0600u);
}

TEST(SaveTroubleRun, TheDataFolderTheGameMakesAndItsFilesAreTheOwnersOnly) {
  TempDataDir data("modes");
  const fs::path made = data.path / "new";
  // A lax umask must not open them up.
  const ProgramResult r = RunShell("umask 0 && " + GameCommand(OneGame(made)) + " 2>&1");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // The folder needs the owner's execute bit to be entered, hence 0700 against 0600 for the files.
  for (const auto& [path, mode] : {std::pair{made, 0700u}, std::pair{made / "prefs.json", 0600u},
                                    std::pair{made / "analytics.jsonl", 0600u}}) {
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0) << path;
    EXPECT_EQ(st.st_mode & 0777u, mode) << path;
  }
}

// Two ways to miss a picture: frame 10 is reached but its folder does not exist, and frame 90 lies
// past the end of a 20-frame run. Neither changes the exit code, and each is told once.
TEST(SaveTroubleRun, AScreenshotNotTakenIsTold) {
  TempDataDir data("shots");
  const std::string missing = (data.path / "no-such-folder" / "a.png").string();
  const std::string late = (data.path / "late.png").string();
  const SplitResult r = RunGameApart("--headless --frames 20 --screenshot '10:" + missing + "' --screenshot '90:" +
                                     late + "' --data-dir '" + data.path.string() + "'");
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(Count(r.errors, "a.png\" could not be written"), 1u) << r.errors;
  EXPECT_EQ(Count(r.errors, "frame 90 was never reached (the run ended at frame 20)"), 1u) << r.errors;
  EXPECT_FALSE(fs::exists(late));
}

}  // namespace
