// A bad preference file at Load never stops the game: it is logged, kept beside
// under another name, and the store starts empty.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <vector>
#include <string>

#include "platform/prefs/PreferenceStore.h"
#include "PrefsTestSupport.h"

namespace {

namespace fs = std::filesystem;
using eng::prefs::LoadOutcome;
using eng::prefs::PreferenceStore;
using prefs_test::ReadBytes;
using prefs_test::TempDir;
using prefs_test::WarnedWith;
using prefs_test::WriteBytes;

class PrefsBadFile : public ::testing::Test {
 protected:
  void SetUp() override { eng::Log::Clear(); }
  TempDir dir_;
  // Declared after dir_, because members are initialised in that order and this path is built from
  // dir_.
  fs::path file_ = dir_ / "prefs.json";
};

// The text of a good file, for cutting short.
std::string GoodFileText(const fs::path& folder) {
  // A folder of its own keeps this save away from the prefs.json that the caller is about to
  // spoil.
  PreferenceStore store = PreferenceStore::InFolder(folder / "good");
  for (int i = 0; i < 20; ++i) store.SetInt("key" + std::to_string(i), i);
  store.Save();
  return ReadBytes(folder / "good" / "prefs.json");
}

TEST_F(PrefsBadFile, IsLoggedKeptBesideAndReplacedByEmptyPreferences) {
  struct Case {
    const char* name;
    // The folder is there for the cut-short case, which first needs somewhere to save a good file.
    std::function<void(const fs::path& file, const fs::path& folder)> make;
    const char* reason;
  };
  // The reason must appear in the warning, so a file refused for some other cause fails the test.
  // The garbage is given with its length because it starts with a zero byte: without the length
  // the string would be empty and repeat the empty case.
  const Case cases[] = {
      {"garbage", [](const fs::path& f, const fs::path&) { WriteBytes(f, std::string("\x00\x01garbage\xff", 11)); },
       "is not valid JSON"},
      {"cut short",
       [](const fs::path& f, const fs::path& folder) {
         const std::string good = GoodFileText(folder);
         // The text is good up to the cut, and Load must tell that apart from text that is not
         // JSON at all.
         WriteBytes(f, good.substr(0, good.size() / 2));
       },
       "is cut short"},
      {"wrong shape", [](const fs::path& f, const fs::path&) { WriteBytes(f, R"({"format":1,"values":{"Score":7}})"); },
       "has the wrong shape"},
      {"empty", [](const fs::path& f, const fs::path&) { WriteBytes(f, ""); }, "is empty"},
      {"directory", [](const fs::path& f, const fs::path&) { fs::create_directories(f / "inside"); },
       "is a directory"},
      {"pipe", [](const fs::path& f, const fs::path&) { ::mkfifo(f.c_str(), 0644); }, "is not a regular file"},
      {"huge", [](const fs::path& f, const fs::path&) {
         // The file opens like JSON, but the expected reason is its size and not its content.
         WriteBytes(f, "{");
         fs::resize_file(f, 17u * 1024u * 1024u);  // sparse: costs no disk
       },
       "is too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh folder for each case, so the kept file is number 1 every time.
    TempDir folder;
    const fs::path file = folder / "prefs.json";
    c.make(file, folder.path());
    const fs::file_type badType = fs::symlink_status(file).type();
    // Only a small regular file is read for comparison. Opening the pipe would wait for a writer
    // that never comes, a directory has no bytes to read, and the 17 MiB file is not worth
    // reading. The type is tested first because file_size is meant for regular files.
    const bool compareBytes = badType == fs::file_type::regular && fs::file_size(file) < 4096;
    const std::string badBytes = compareBytes ? ReadBytes(file) : "";
    // Cleared after the file is made, so that only warnings from the store under test are matched.
    eng::Log::Clear();

    PreferenceStore store(file);
    // Gives Load something to throw away; without it the check for empty values would pass even if
    // Load left the store untouched.
    store.SetInt("before", 1);
    EXPECT_EQ(store.Load(), LoadOutcome::SetAside);
    EXPECT_TRUE(store.Values().empty());
    EXPECT_TRUE(WarnedWith({file.string(), c.reason, "prefs.json.corrupt-1"}));

    const fs::path kept = folder / "prefs.json.corrupt-1";
    // The same type shows that the thing itself was moved: a directory is still a directory and a
    // pipe still a pipe.
    EXPECT_EQ(fs::symlink_status(kept).type(), badType);
    if (compareBytes) {
      EXPECT_EQ(ReadBytes(kept), badBytes);
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(file)));

    // The game goes on: the next save and load work as if nothing happened.
    store.SetInt("after", 2);
    ASSERT_TRUE(store.Save());
    PreferenceStore again(file);
    EXPECT_EQ(again.Load(), LoadOutcome::Loaded);
    EXPECT_EQ(again.GetInt("after"), 2);
  }
}

TEST_F(PrefsBadFile, LaterBadFilesAreKeptWithoutReplacingEarlierOnesAndOnlyTheThreeNewestStay) {
  WriteBytes(file_, "first bad file");
  EXPECT_EQ(PreferenceStore(file_).Load(), LoadOutcome::SetAside);
  WriteBytes(file_, "second bad file");
  EXPECT_EQ(PreferenceStore(file_).Load(), LoadOutcome::SetAside);
  // Something already at the next name, even a dangling link, is not replaced.
  fs::create_symlink(dir_ / "nowhere", dir_ / "prefs.json.corrupt-3");
  WriteBytes(file_, "third bad file");
  // The link has taken number 3, so this file must go to number 4.
  EXPECT_EQ(PreferenceStore(file_).Load(), LoadOutcome::SetAside);
  EXPECT_EQ(ReadBytes(dir_ / "nowhere"), "") << "the link was not written through";
  EXPECT_FALSE(fs::exists(dir_ / "nowhere"));
  EXPECT_TRUE(WarnedWith({"prefs.json.corrupt-4"}));

  // The link counts as one of the three: 2, 3 and 4 stay and 1 goes.
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir_ / "prefs.json.corrupt-1"))) << "only the three newest are kept";
  EXPECT_EQ(ReadBytes(dir_ / "prefs.json.corrupt-2"), "second bad file");
  EXPECT_TRUE(fs::is_symlink(dir_ / "prefs.json.corrupt-3"));
  EXPECT_EQ(ReadBytes(dir_ / "prefs.json.corrupt-4"), "third bad file");

  // The newest always has the highest number, even after old ones are gone.
  for (const char* bad : {"fourth bad file", "fifth bad file"}) {
    // These two become 5 and 6, which pushes out 2 and then the link at 3.
    WriteBytes(file_, bad);
    EXPECT_EQ(PreferenceStore(file_).Load(), LoadOutcome::SetAside);
  }
  std::vector<std::string> kept;
  for (const auto& entry : fs::directory_iterator(dir_.path())) kept.push_back(entry.path().filename().string());
  // A directory is listed in no particular order, so the names are sorted before comparing. The
  // full list also shows that no prefs.json is left.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"prefs.json.corrupt-4", "prefs.json.corrupt-5", "prefs.json.corrupt-6"}));
  EXPECT_EQ(ReadBytes(dir_ / "prefs.json.corrupt-6"), "fifth bad file");
}

TEST_F(PrefsBadFile, AFileThatCannotBeOpenedIsLeftAloneAndTheRunKeepsToMemory) {
  // A loop of links fails to open for root too; the mode-000 file only for
  // everyone else (root reads through permissions).
  struct Case {
    const char* name;
    std::function<void(const fs::path& file)> make;
    const char* reason;
  };
  const Case cases[] = {
      {"a loop of links", [](const fs::path& f) { fs::create_symlink(f.filename(), f); }, "Too many levels"},
      {"no read permission",
       [](const fs::path& f) {
         WriteBytes(f, R"({"format":1,"values":{"BestScore":{"int":7}}})");
         fs::permissions(f, fs::perms::none);
       },
       "Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.name) == "no read permission" && ::geteuid() == 0) {
      std::cout << "[ skipped  ] " << c.name << ": root reads a file whatever its mode\n";
      continue;
    }
    TempDir folder;
    const fs::path file = folder / "prefs.json";
    c.make(file);
    // symlink_status looks at the link itself, where status would try to follow the loop.
    const fs::file_status before = fs::symlink_status(file);
    eng::Log::Clear();

    PreferenceStore store(file);
    EXPECT_EQ(store.Load(), LoadOutcome::Unreadable);
    EXPECT_TRUE(store.KeepsToMemory());
    EXPECT_TRUE(WarnedWith({file.string(), c.reason, "in memory only"}));
    store.SetInt("BestScore", 99);
    // Save has to refuse, since writing would replace a file that may still hold good preferences,
    // here a BestScore of 7. The new 99 lives on in memory only.
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.GetInt("BestScore"), 99);

    // Neither moved aside nor written over.
    EXPECT_EQ(fs::symlink_status(file).type(), before.type());
    EXPECT_EQ(fs::symlink_status(file).permissions(), before.permissions());
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "prefs.json.corrupt-1")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "prefs.json.tmp")));
    // Only the mode-000 case comes in here, as the link is not a regular file. Read permission is
    // given back after the permissions were compared, because the content cannot be read without
    // it.
    if (fs::is_regular_file(fs::symlink_status(file))) {
      fs::permissions(file, fs::perms::owner_read);
      EXPECT_EQ(ReadBytes(file), R"({"format":1,"values":{"BestScore":{"int":7}}})");
    }
  }
}

TEST_F(PrefsBadFile, AMissingFileIsAnEmptyStoreWithoutAWarning) {
  PreferenceStore store(file_);
  store.SetInt("before", 1);
  // Even with no file to read, Load drops what was set before it, and it does not create the file.
  EXPECT_EQ(store.Load(), LoadOutcome::NoFile);
  EXPECT_TRUE(store.Values().empty());
  EXPECT_EQ(prefs_test::WarningCount(), 0);
  EXPECT_FALSE(fs::exists(file_));
}

TEST_F(PrefsBadFile, TheTemporaryFileOfAnUnfinishedSaveIsRemovedQuietly) {
  PreferenceStore store(file_);
  store.SetString("name", "kept");
  ASSERT_TRUE(store.Save());
  // Looks like a save that stopped halfway. The finished file beside it is whole, so Load must use
  // that one and drop the fragment.
  WriteBytes(dir_ / "prefs.json.tmp", "{\"format\":1,\"val");

  PreferenceStore loaded(file_);
  EXPECT_EQ(loaded.Load(), LoadOutcome::Loaded);
  EXPECT_EQ(loaded.GetString("name"), "kept");
  EXPECT_FALSE(fs::exists(dir_ / "prefs.json.tmp"));
  EXPECT_EQ(prefs_test::WarningCount(), 0);
}

}  // namespace
