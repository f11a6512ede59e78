// Where the user data goes, from the command line and the environment.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/prefs/UserDataFolder.h"
#include "PrefsTestSupport.h"

namespace {

namespace fs = std::filesystem;

// Sets (or unsets) an environment variable for one scope.
class ScopedEnv {
 public:
  // The old value is copied before the change, because the pointer from getenv may not stay valid
  // after setenv. An empty optional unsets the variable, while an empty string sets it to nothing,
  // and the cases below need both.
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value->c_str(), 1);
    else ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }
  // A copy would restore the variable a second time, perhaps after its scope had ended.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; the string literals used here
  // do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(PrefsUserDataFolder, ComesFromTheOverrideThenXdgThenHome) {
  prefs_test::TempDir dir;
  const std::string xdg = (dir / "xdg").string();
  const std::string home = (dir / "home").string();
  struct Case {
    const char* name;
    std::string overrideDir;
    std::optional<std::string> xdgDataHome;
    fs::path expected;
  };
  // The override is used as it stands, while the other two bases get the game's own folder added
  // below them.
  const Case cases[] = {
      {"override wins", (dir / "cli").string(), xdg, dir / "cli"},
      {"xdg", "", xdg, dir / "xdg" / "pencatch"},
      {"xdg unset", "", std::nullopt, dir / "home" / ".local" / "share" / "pencatch"},
      {"xdg empty", "", std::string(), dir / "home" / ".local" / "share" / "pencatch"},
      {"xdg relative is ignored", "", std::string("relative/data"), dir / "home" / ".local" / "share" / "pencatch"},
  };
  // HOME is set for all cases, so those that expect another folder also prove that it loses to
  // them.
  const ScopedEnv homeEnv("HOME", home);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The destructor puts the variable back at the end of each round, so no case sees the value of
    // the one before.
    const ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdgDataHome);
    const fs::path folder = eng::prefs::UserDataFolder(c.overrideDir);
    EXPECT_EQ(folder, c.expected);
    EXPECT_TRUE(fs::is_directory(folder));
  }
}

TEST(PrefsUserDataFolder, AFolderThatCannotBeMadeIsReportedAndStillReturned) {
  prefs_test::TempDir dir;
  prefs_test::WriteBytes(dir / "file", "in the way");
  eng::Log::Clear();
  // A regular file cannot contain a folder, so creating this one fails whatever the permissions
  // are.
  const fs::path wanted = dir / "file" / "data";
  EXPECT_EQ(eng::prefs::UserDataFolder(wanted.string()), wanted);
  EXPECT_TRUE(prefs_test::WarnedWith({"cannot create the data folder", wanted.string()}));
}

}  // namespace
