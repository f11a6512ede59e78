// The file layer under the store: where a save lands (through links, beside a
// bare file name), what it leaves (modes, no stale bytes of an old temporary
// file) and where the read limit sits.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/prefs/AtomicFile.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PrefsFile.h"
#include "platform/prefs/UserDataFolder.h"
#include "PrefsTestSupport.h"

namespace {

namespace fs = std::filesystem;
using eng::prefs::LoadOutcome;
using eng::prefs::PreferenceStore;
using eng::prefs::ReadStatus;
using eng::prefs::ReadWholeFile;
using eng::prefs::WriteFileAtomically;
using prefs_test::ReadBytes;
using prefs_test::TempDir;
using prefs_test::WarnedWith;
using prefs_test::WriteBytes;

// lstat looks at a link itself and not at its target. The struct starts zeroed, so a path that
// cannot be read gives 0, which none of the expected modes equals.
unsigned ModeOf(const fs::path& p) {
  struct stat st {};
  ::lstat(p.c_str(), &st);
  return st.st_mode & 0777u;
}

TEST(PrefsSaveFile, ASaveThroughALinkReplacesItsTargetAndTheLinkStays) {
  TempDir dir;
  fs::create_directories(dir / "real");
  WriteBytes(dir / "real" / "prefs.json", "old");
  // A relative link, and a link to that link.
  fs::create_symlink("real/prefs.json", dir / "first");
  // The chain is prefs.json to first to real/prefs.json. A relative target counts from the folder
  // its link is in, so the save has to follow both steps to find the real file.
  fs::create_symlink("first", dir / "prefs.json");

  PreferenceStore store(dir / "prefs.json");
  store.SetInt("BestScore", 12);
  ASSERT_TRUE(store.Save());
  EXPECT_TRUE(fs::is_symlink(dir / "prefs.json"));
  EXPECT_TRUE(fs::is_symlink(dir / "first"));
  EXPECT_EQ(ModeOf(dir / "real" / "prefs.json"), 0600u);
  // Neither folder may keep a temporary file, neither the one of the link nor the one of the
  // target.
  EXPECT_FALSE(fs::exists(dir / "real" / "prefs.json.tmp"));
  EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));
  // Loading by the real path shows that the bytes reached the target and not a new file in place
  // of a link.
  PreferenceStore loaded(dir / "real" / "prefs.json");
  EXPECT_EQ(loaded.Load(), LoadOutcome::Loaded);
  EXPECT_EQ(loaded.GetInt("BestScore"), 12);

  // A save cut short through the link left its temporary file beside the
  // target: the next load clears it there.
  WriteBytes(dir / "real" / "prefs.json.tmp", "{\"format\":1,\"val");
  PreferenceStore again(dir / "prefs.json");
  EXPECT_EQ(again.Load(), LoadOutcome::Loaded);
  EXPECT_FALSE(fs::exists(dir / "real" / "prefs.json.tmp"));

  // A dangling link: the save makes its target.
  fs::create_symlink("made-by-save.json", dir / "dangling");
  std::string error;
  // This calls the file layer directly, so the store's own handling plays no part in the result.
  ASSERT_TRUE(WriteFileAtomically(dir / "dangling", "new", error)) << error;
  EXPECT_TRUE(fs::is_symlink(dir / "dangling"));
  EXPECT_EQ(ReadBytes(dir / "made-by-save.json"), "new");
}

TEST(PrefsSaveFile, ALoopOfLinksIsRefusedWithAReasonAndLeftAsItIs) {
  TempDir dir;
  // The two links name each other, so following them never reaches a file.
  fs::create_symlink("b", dir / "a");
  fs::create_symlink("a", dir / "b");
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(dir / "a", "bytes", error));
  EXPECT_NE(error.find("loop"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_symlink(dir / "a"));
  EXPECT_TRUE(fs::is_symlink(dir / "b"));
  // symlink_status does not follow links, so anything at all under the temporary name would be
  // seen.
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "a.tmp")));
}

TEST(PrefsSaveFile, SavesAreTheOwnersOnlyAndSoIsAFolderTheGameMakes) {
  TempDir dir;
  // With nothing masked, the modes checked below come from what the code asks for and not from the
  // environment. The mask belongs to the whole process, so it is put back before the checks.
  const mode_t oldMask = ::umask(0);  // a lax umask must not open them up
  PreferenceStore store = PreferenceStore::InFolder(dir / "made" / "here");
  store.SetInt("k", 1);
  ASSERT_TRUE(store.Save());
  std::error_code ec;
  ASSERT_TRUE(eng::prefs::CreatePrivateFolder(dir / "data", ec)) << ec.message();
  ::umask(oldMask);
  EXPECT_EQ(ModeOf(dir / "made" / "here" / "prefs.json"), 0600u);
  EXPECT_EQ(ModeOf(dir / "made" / "here"), 0700u);
  EXPECT_EQ(ModeOf(dir / "data"), 0700u);
  // A folder that was already there keeps its mode.
  fs::permissions(dir / "data", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  // The mode set above is 0700 for the owner plus 0040 and 0010 for the group, so 0750 has to
  // survive the second call.
  ASSERT_TRUE(eng::prefs::CreatePrivateFolder(dir / "data", ec));
  EXPECT_EQ(ModeOf(dir / "data"), 0750u);
}

TEST(PrefsSaveFile, ALongerLeftoverTemporaryFileLeavesNoBytesBehind) {
  TempDir dir;
  const fs::path file = dir / "prefs.json";
  // The leftover is 5000 bytes and the new content 5. If the old file were reused without being
  // emptied, 4995 x's would follow "short".
  WriteBytes(eng::prefs::TemporaryPathFor(file), std::string(5000, 'x'));
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(file, "short", error)) << error;
  EXPECT_EQ(ReadBytes(file), "short");
}

TEST(PrefsSaveFile, TheReadLimitTakesAFileOfExactlyItsSize) {
  TempDir dir;
  const fs::path file = dir / "f";
  WriteBytes(file, std::string(64, 'a'));
  // The limit is inclusive: 64 bytes pass a limit of 64 and fail one of 63, so a file that is too
  // large is reported and not cut to fit.
  const auto exact = ReadWholeFile(file, 64);
  EXPECT_EQ(exact.status, ReadStatus::Ok) << exact.error;
  EXPECT_EQ(exact.bytes.size(), 64u);
  const auto over = ReadWholeFile(file, 63);
  EXPECT_EQ(over.status, ReadStatus::Failed);
  EXPECT_NE(over.error.find("too large"), std::string::npos);
  // The store's own limit, at its value.
  WriteBytes(file, "");
  // Growing an empty file fills it with zero bytes, which reaches the exact size without building
  // the content here.
  fs::resize_file(file, eng::prefs::kMaxFileBytes);
  EXPECT_EQ(ReadWholeFile(file, eng::prefs::kMaxFileBytes).status, ReadStatus::Ok);
}

TEST(PrefsSaveFile, AnOpenErrorOtherThanNoSuchFileIsNotAMissingFile) {
  TempDir dir;
  // The link names itself, so opening it fails although the name exists in the folder. That must
  // not be taken for a first start with no save.
  fs::create_symlink("prefs.json", dir / "prefs.json");  // fails to open for root too
  const auto read = ReadWholeFile(dir / "prefs.json", 1024);
  EXPECT_EQ(read.status, ReadStatus::Unreadable);
  EXPECT_NE(read.error.find("cannot be opened"), std::string::npos);
  EXPECT_EQ(ReadWholeFile(dir / "nothing", 1024).status, ReadStatus::Missing);
}

TEST(PrefsSaveFile, ABareFileNameSavesInTheCurrentFolder) {
  TempDir dir;
  const fs::path before = fs::current_path();
  fs::current_path(dir.path());
  PreferenceStore store{fs::path("prefs.json")};
  store.SetInt("k", 5);
  const bool saved = store.Save();
  PreferenceStore loaded{fs::path("prefs.json")};
  const LoadOutcome outcome = loaded.Load();
  // The current folder is shared by the whole process, so it is restored before any check, and the
  // results wait in variables until then.
  fs::current_path(before);
  EXPECT_TRUE(saved);
  EXPECT_EQ(outcome, LoadOutcome::Loaded);
  EXPECT_EQ(loaded.GetInt("k"), 5);
  EXPECT_TRUE(fs::is_regular_file(dir / "prefs.json"));
}

// Every failure is logged, but only the first of a run reaches stderr, so a game that saves often
// does not flood the player.
TEST(PrefsSaveFile, RepeatedSaveFailuresTellThePlayerOnce) {
  TempDir dir;
  prefs_test::WriteBytes(dir / "blocker", "not a folder");
  // A regular file stands where the folder should be, so each save fails in the same way, for root
  // too.
  PreferenceStore store(dir / "blocker" / "prefs.json");
  eng::Log::Clear();
  const bool wasOn = eng::Log::IsOutputEnabled();
  // The log's normal output is off, so what the capture holds was printed in spite of that switch.
  eng::Log::SetOutputEnabled(false);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.Save());
  EXPECT_FALSE(store.Save());
  EXPECT_FALSE(store.Save());
  const std::string printed = testing::internal::GetCapturedStderr();
  eng::Log::SetOutputEnabled(wasOn);
  EXPECT_EQ(eng::Log::Count("could not save"), 3u);
  EXPECT_NE(printed.find("could not save"), std::string::npos);
  // The first and last match are at the same place only if there is exactly one. The check before
  // it is needed, since with no match both searches would return npos and be equal.
  EXPECT_EQ(printed.find("could not save"), printed.rfind("could not save")) << printed;
  EXPECT_TRUE(WarnedWith({"could not save", "blocker"}));
}

}  // namespace
