// What a preference save costs. The figure that matters is a save of 100 keys
// with its flushes to disk (goal: 2 ms or less); beside it, the same bytes
// written and flushed in place with no temporary file, rename or folder flush,
// which is what the disk alone costs, so the atomic save reads as a ratio.
//
//   bench_prefs [--data-dir=DIR] [benchmark flags]
//
// The data folder decides the figure: a tmpfs flushes for free. By default a
// scratch folder is made under the system temporary folder.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/prefs/AtomicFile.h"
#include "platform/prefs/PrefsFile.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using eng::prefs::PreferenceStore;

fs::path& DataDir() {
  static fs::path dir;
  return dir;
}

// 100 keys of the kinds the game keeps: scores, settings, names, flags.
void Fill100Keys(PreferenceStore& store) {
  for (int i = 0; i < 100; ++i) {
    const std::string key = "Stage_" + std::to_string(i / 4) + "_" + std::to_string(i % 4);
    switch (i % 3) {
      case 0: store.SetInt(key + "_BestScore", i * 37); break;
      case 1: store.SetFloat(key + "_Volume", static_cast<float>(i) / 100.0f); break;
      default: store.SetString(key + "_Skin", "pen_" + std::to_string(i)); break;
    }
  }
}

void BM_Save100Keys(benchmark::State& state) {
  PreferenceStore store = PreferenceStore::InFolder(DataDir() / "save");
  Fill100Keys(store);
  int n = 0;
  for (auto _ : state) {
    store.SetInt("Stage_0_0_BestScore", ++n);
    if (!store.Save()) state.SkipWithError("save failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(eng::prefs::EncodeFile(store.Values()).size()));
}
BENCHMARK(BM_Save100Keys)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The floor: one write and one fsync of the same bytes into an open file.
void BM_WriteAndFlushInPlace(benchmark::State& state) {
  PreferenceStore store;
  Fill100Keys(store);
  const std::string bytes = eng::prefs::EncodeFile(store.Values());
  fs::create_directories(DataDir() / "baseline");
  const fs::path file = DataDir() / "baseline" / "prefs.json";
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    state.SkipWithError("cannot open the baseline file");
    return;
  }
  for (auto _ : state) {
    if (::pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0) {
      state.SkipWithError("write failed");
      break;
    }
  }
  ::close(fd);
}
BENCHMARK(BM_WriteAndFlushInPlace)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The part of a save that is ours alone: turning the values into text.
void BM_Encode100Keys(benchmark::State& state) {
  PreferenceStore store;
  Fill100Keys(store);
  for (auto _ : state) benchmark::DoNotOptimize(eng::prefs::EncodeFile(store.Values()));
}
BENCHMARK(BM_Encode100Keys)->Unit(benchmark::kMicrosecond);

void BM_Load100Keys(benchmark::State& state) {
  {
    PreferenceStore store = PreferenceStore::InFolder(DataDir() / "load");
    Fill100Keys(store);
    store.Save();
  }
  PreferenceStore store = PreferenceStore::InFolder(DataDir() / "load");
  for (auto _ : state) {
    if (store.Load() != eng::prefs::LoadOutcome::Loaded) state.SkipWithError("load failed");
  }
}
BENCHMARK(BM_Load100Keys)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::string chosen;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--data-dir=", 11) == 0) chosen = argv[i] + 11;
  }
  bool scratch = chosen.empty();
  if (scratch) {
    std::string pattern = (fs::temp_directory_path() / "pencatch-bench-prefs-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return 1;
    chosen = pattern;
  }
  DataDir() = chosen;
  fs::create_directories(DataDir());
  benchmark::AddCustomContext("data_dir", DataDir().string());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  if (scratch) fs::remove_all(DataDir(), ec);
  return 0;
}
