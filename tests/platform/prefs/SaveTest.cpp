// Save: writes whenever the file could differ from the values, and a failure is a warning and false, never a throw;
// the values stay in memory for the next try.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "platform/prefs/PreferenceStore.h"
#include "PrefsTestSupport.h"

namespace {

namespace fs = std::filesystem;
using eng::prefs::LoadOutcome;
using eng::prefs::PreferenceStore;
using prefs_test::TempDir;
using prefs_test::WarnedWith;

TEST(PrefsSave, WritesEvenWhenNothingChanged) {
  TempDir dir;
  PreferenceStore store = PreferenceStore::InFolder(dir.path());
  store.SetInt("k", 1);
  ASSERT_TRUE(store.Save());
  fs::remove(dir / "prefs.json");
  ASSERT_TRUE(store.Save());
  PreferenceStore loaded = PreferenceStore::InFolder(dir.path());
  EXPECT_EQ(loaded.Load(), LoadOutcome::Loaded);
  EXPECT_EQ(loaded.GetInt("k"), 1);
}

// A save of the values the file holds already leaves it alone (no write, no
// flush to the disk); anything else that could make the file differ from the
// values writes it again.
TEST(PrefsSave, AnUnchangedSaveLeavesTheFileAloneAndAnythingElseWritesIt) {
  TempDir dir;
  const fs::path file = dir / "prefs.json";
  PreferenceStore store = PreferenceStore::InFolder(dir.path());
  int flushes = 0;
  store.onSaved = [&] { ++flushes; };
  const auto inode = [&] {
    struct stat s {};
    return ::stat(file.c_str(), &s) == 0 ? static_cast<std::uint64_t>(s.st_ino) : 0;
  };
  store.SetInt("k", 1);
  ASSERT_TRUE(store.Save());
  const std::uint64_t first = inode();
  store.SetInt("k", 1);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(inode(), first) << "the same value again: no new file";
  EXPECT_EQ(flushes, 1);

  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"a changed value", [&] { store.SetInt("k", 2); }},
      {"a removed key", [&] { store.DeleteKey("k"); }},
      {"the file removed", [&] { fs::remove(file); }},
      {"the file replaced", [&] { prefs_test::WriteBytes(file, "{}"); }},
      {"the file rewritten in place", [&] {
         const std::string text = prefs_test::ReadBytes(file);
         prefs_test::WriteBytes(file, std::string(text.size(), ' '));
       }},
  };
  int expectedFlushes = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store.SetInt("k", 5);
    ASSERT_TRUE(store.Save());
    expectedFlushes = flushes;
    c.change();
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(flushes, expectedFlushes + 1) << "written again";
    PreferenceStore loaded = PreferenceStore::InFolder(dir.path());
    EXPECT_EQ(loaded.Load(), LoadOutcome::Loaded);
    EXPECT_EQ(loaded.Values(), store.Values());
  }
}

TEST(PrefsSave, CreatesTheFolderIfItIsMissing) {
  TempDir dir;
  PreferenceStore store = PreferenceStore::InFolder(dir / "not" / "yet");
  store.SetInt("k", 1);
  EXPECT_TRUE(store.Save());
  EXPECT_TRUE(fs::is_regular_file(dir / "not" / "yet" / "prefs.json"));
}

TEST(PrefsSave, AFailureWarnsReturnsFalseAndKeepsTheValues) {
  struct Case {
    const char* name;
    const char* where;  // the store's file, below the scratch folder
    std::function<void(const fs::path& dir)> block;
    std::function<void(const fs::path& dir)> unblock;
  };
  const Case cases[] = {
      {"the folder is a file", "blocker/prefs.json",
       [](const fs::path& d) { prefs_test::WriteBytes(d / "blocker", "not a folder"); },
       [](const fs::path& d) { fs::remove(d / "blocker"); }},
      {"a folder sits where the file goes", "prefs.json",
       [](const fs::path& d) { fs::create_directories(d / "prefs.json" / "inside"); },
       [](const fs::path& d) { fs::remove_all(d / "prefs.json"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = dir / c.where;
    c.block(dir.path());
    eng::Log::Clear();

    PreferenceStore store(file);
    store.SetInt("score", 99);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(WarnedWith({"could not save", file.string()}));
    EXPECT_EQ(store.GetInt("score"), 99);
    EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));

    c.unblock(dir.path());
    EXPECT_TRUE(store.Save());
    PreferenceStore loaded(file);
    EXPECT_EQ(loaded.Load(), LoadOutcome::Loaded);
    EXPECT_EQ(loaded.GetInt("score"), 99);
  }
}

TEST(PrefsSave, FailsInAFolderWithoutWritePermission) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  TempDir dir;
  PreferenceStore store = PreferenceStore::InFolder(dir.path());
  store.SetInt("k", 1);
  ASSERT_TRUE(store.Save());
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  eng::Log::Clear();
  store.SetInt("k", 2);
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(WarnedWith({"could not save", "Permission denied"}));
  fs::permissions(dir.path(), fs::perms::owner_all);
  PreferenceStore loaded = PreferenceStore::InFolder(dir.path());
  loaded.Load();
  EXPECT_EQ(loaded.GetInt("k"), 1);  // the earlier save is untouched
}

}  // namespace

// The host flushes lasting storage from the notice (the browser's save
// folder lives in memory until then), so it comes only once the file holds
// the values, and never for a save that failed.
TEST(PrefsSave, TheSavedNoticeComesOnlyAfterTheFileHoldsTheValues) {
  TempDir dir;
  PreferenceStore store = PreferenceStore::InFolder(dir / "blocker");
  int notices = 0;
  int seenOnDisk = -1;
  store.onSaved = [&] {
    ++notices;
    PreferenceStore onDisk = PreferenceStore::InFolder(dir / "blocker");
    onDisk.Load();
    seenOnDisk = onDisk.GetInt("best");
  };
  prefs_test::WriteBytes(dir / "blocker", "not a folder");
  store.SetInt("best", 7);
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(notices, 0);

  fs::remove(dir / "blocker");
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(seenOnDisk, 7);

  PreferenceStore inMemory;
  inMemory.onSaved = [&] { ++notices; };
  EXPECT_TRUE(inMemory.Save());
  EXPECT_EQ(notices, 1);
}

namespace {

TEST(PrefsSave, AtFrameEndManySavesMakeOneWriteWhenFlushed) {
  TempDir dir;
  PreferenceStore store = PreferenceStore::InFolder(dir.path());
  store.SetSaveAtFrameEnd(true);
  int writes = 0;
  store.onSaved = [&] { ++writes; };
  for (int i = 0; i < 5; ++i) {
    store.SetInt("k", i);
    ASSERT_TRUE(store.Save());
  }
  EXPECT_FALSE(fs::exists(dir / "prefs.json")) << "nothing is written before the frame ends";
  EXPECT_TRUE(store.HasPendingSave());
  EXPECT_TRUE(store.FlushPendingSave());
  EXPECT_TRUE(store.FlushPendingSave());  // nothing waits: no second write
  EXPECT_EQ(writes, 1);
  PreferenceStore loaded = PreferenceStore::InFolder(dir.path());
  ASSERT_EQ(loaded.Load(), LoadOutcome::Loaded);
  EXPECT_EQ(loaded.GetInt("k"), 4);
}

TEST(PrefsSave, AValueThatWouldPassTheFileLimitIsRefusedWhenSet) {
  TempDir dir;
  PreferenceStore store = PreferenceStore::InFolder(dir.path());
  const std::size_t room = eng::prefs::kMaxFileBytes - 200;
  ASSERT_TRUE(store.SetString("big", std::string(room, 'b')));
  ASSERT_TRUE(store.SetInt("small", 1));
  EXPECT_FALSE(store.SetString("more", std::string(300, 'm')));
  EXPECT_FALSE(store.HasKey("more"));
  EXPECT_TRUE(WarnedWith({"would take"}));
  // Growing the big one past the limit is refused too; it keeps its value.
  EXPECT_FALSE(store.SetString("big", std::string(room + 300, 'b')));
  EXPECT_EQ(store.GetString("big").size(), room);
  ASSERT_TRUE(store.Save());
  EXPECT_LE(fs::file_size(dir / "prefs.json"), eng::prefs::kMaxFileBytes);
  PreferenceStore loaded = PreferenceStore::InFolder(dir.path());
  ASSERT_EQ(loaded.Load(), LoadOutcome::Loaded);
  // What is freed can be used again: after a delete, and after a load.
  EXPECT_FALSE(loaded.SetString("more", std::string(300, 'm')));
  loaded.DeleteKey("big");
  EXPECT_TRUE(loaded.SetString("more", std::string(300, 'm')));
  // A hex key and a value that is no UTF-8 are counted as written.
  loaded.DeleteAll();
  ASSERT_TRUE(loaded.SetString(std::string("\xff", 1), std::string(eng::prefs::kMaxFileBytes / 2 - 100, '\xfe')));
  EXPECT_FALSE(loaded.SetString("x", std::string(300, 'x')));
  ASSERT_TRUE(loaded.Save());
  EXPECT_LE(fs::file_size(dir / "prefs.json"), eng::prefs::kMaxFileBytes);
}

}  // namespace
