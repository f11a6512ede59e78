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

inline ProgramResult RunGame(const std::string& arguments) {
  ProgramResult r;
  const std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '") + PENCATCH_EXE +
                              "' " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  char buffer[4096];
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) r.output.append(buffer, n);
  const int status = pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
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
