// A save killed at any moment leaves a whole earlier state behind. A child
// process saves in a loop and is killed with SIGKILL after varied delays; after
// each kill the file must load cleanly with all keys from one and the same save.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <random>
#include <string>
#include <thread>

#include "platform/prefs/AtomicFile.h"
#include "platform/prefs/PreferenceStore.h"
#include "PrefsTestSupport.h"

namespace {

namespace fs = std::filesystem;
using eng::prefs::LoadOutcome;
using eng::prefs::PreferenceStore;

constexpr int kKeys = 100;
constexpr int kKills = 250;

std::string KeyName(int i) { return "pen/" + std::to_string(i) + " \"generation\""; }

// Runs in the child: carries on from the saved generation and saves every
// following one. `saves` < 0 means until killed.
[[noreturn]] void SaveGenerations(const fs::path& file, int saves) {
  PreferenceStore store(file);
  store.Load();
  int generation = store.GetInt(KeyName(0));
  for (int n = 0; saves < 0 || n < saves; ++n) {
    ++generation;
    for (int i = 0; i < kKeys; ++i) store.SetInt(KeyName(i), generation);
    if (!store.Save()) ::_exit(3);
  }
  ::_exit(0);
}

// The generation of a whole state, 0 for no file yet, -1 for anything torn.
int GenerationOnDisk(const fs::path& file, std::string& problem) {
  PreferenceStore store(file);
  const LoadOutcome outcome = store.Load();
  if (outcome == LoadOutcome::NoFile) return 0;
  if (outcome != LoadOutcome::Loaded) {
    problem = "the file did not load";
    return -1;
  }
  if (store.Values().size() != kKeys) {
    problem = std::to_string(store.Values().size()) + " keys";
    return -1;
  }
  const int generation = store.GetInt(KeyName(0), -1);
  for (int i = 1; i < kKeys; ++i) {
    if (store.GetInt(KeyName(i), -1) != generation) {
      problem = "key " + std::to_string(i) + " is from another save";
      return -1;
    }
  }
  return generation;
}

TEST(PrefsCrash, AKilledSaveLeavesAWholeEarlierState) {
  prefs_test::TempDir dir;
  const fs::path file = dir / "prefs.json";
  eng::Log::Clear();

  // Delays spread evenly on a log scale from 1 microsecond to 10 milliseconds,
  // so kills land before the first save, inside writes, flushes and renames.
  std::mt19937 rng(0x5eed);
  std::uniform_real_distribution<double> logDelay(0.0, std::log(10000.0));

  int last = 0;
  int killedInsideASave = 0;  // how often the temporary file was there: reported, not asserted
  for (int kill = 0; kill < kKills; ++kill) {
    const auto delay = std::chrono::microseconds(static_cast<long>(std::exp(logDelay(rng))));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveGenerations(file, -1);
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself, status " << status;

    if (fs::exists(eng::prefs::TemporaryPathFor(file))) ++killedInsideASave;
    std::string problem;
    const int generation = GenerationOnDisk(file, problem);
    ASSERT_GE(generation, 0) << "after kill " << kill << ": " << problem;
    ASSERT_GE(generation, last) << "after kill " << kill;
    last = generation;
  }

  // A saver left to finish moves on by exactly its saves from where the kills left it.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) SaveGenerations(file, 2);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::string problem;
  EXPECT_EQ(GenerationOnDisk(file, problem), last + 2) << problem;

  EXPECT_EQ(prefs_test::WarningCount(), 0);
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    EXPECT_EQ(entry.path().filename(), "prefs.json") << "left behind: " << entry.path();
  }
  RecordProperty("generations_reached", last);
  RecordProperty("kills_inside_a_save", killedInsideASave);
}

}  // namespace
