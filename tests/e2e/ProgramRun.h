#pragma once
// Runs the game's executable and collects its exit code and output.
#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

struct ProgramResult {
  int exitCode = -1;
  std::string output;  // standard output and standard error together
};

inline ProgramResult RunShell(const std::string& command) {
  ProgramResult r;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  char buffer[4096];
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) r.output.append(buffer, n);
  const int status = pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// How many games a long run plays. Under AddressSanitizer the game runs
// several times slower, and the sanitizer finds faults in code paths, which a
// tenth of the games already walk: there the long runs play a tenth of their
// games, and the release build plays them all.
constexpr int LongRunGames(int games) {
#if defined(__SANITIZE_ADDRESS__)
  return games / 10;
#else
  return games;
#endif
}

inline std::string GameCommand(const std::string& arguments) {
  return std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '") + PENCATCH_EXE + "' " + arguments;
}

inline ProgramResult RunGame(const std::string& arguments) { return RunShell(GameCommand(arguments) + " 2>&1"); }

// The same, with standard error kept apart (in `errors`), for checks that a
// message reaches the player's terminal even when the log is quiet.
struct SplitResult {
  int exitCode = -1;
  std::string output;
  std::string errors;
};

inline SplitResult RunGameApart(const std::string& arguments) {
  const std::filesystem::path errFile =
      std::filesystem::temp_directory_path() / ("pencatch-e2e-stderr-" + std::to_string(static_cast<long>(getpid())));
  const ProgramResult r = RunShell(GameCommand(arguments) + " 2>'" + errFile.string() + "'");
  SplitResult s{r.exitCode, r.output, {}};
  if (FILE* f = std::fopen(errFile.c_str(), "rb")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) s.errors.append(buffer, n);
    std::fclose(f);
  }
  std::filesystem::remove(errFile);
  return s;
}

// A data folder of its own for one test.
struct TempDataDir {
  std::filesystem::path path;
  explicit TempDataDir(const std::string& name)
      : path(std::filesystem::temp_directory_path() /
             ("pencatch-e2e-" + name + "-" + std::to_string(static_cast<long>(getpid())))) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempDataDir() { std::filesystem::remove_all(path); }
};
