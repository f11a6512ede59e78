#pragma once
// What the command line asks of one run of the game.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct AppOptions {
  bool headless = false;
  // Frames to run before exiting; 0 runs until the window closes (headless: 600).
  int frames = 0;
  std::uint32_t seed = 0;
  bool seedGiven = false;
  std::string dataDir;     // saves and analytics; empty: the user data folder
  std::string scriptPath;  // scripted touches
  bool autoplay = false;
  int games = 0;  // with autoplay: stop once this many games are over (0: no limit)
  std::vector<std::pair<int, std::string>> screenshots;  // frame, PNG path
  std::string assetsDir;
  std::string storeUrl;  // the store page of the review prompt; empty: the built-in one
  bool log = false;  // print log lines even after the game switches them off   // empty: next to the executable
};

// Parses the command line. Returns -1 to go on, or the exit code to stop with
// (after --help, --version or a bad option).
int ParseOptions(int argc, char** argv, AppOptions& options);
