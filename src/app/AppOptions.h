#pragma once
// What the command line asks of one run of the game.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The exit codes of the program (and of the tools in tools/).
enum ExitCode : int {
  kExitDone = 0,      // ran to its end
  kExitFailure = 1,   // something failed at run time (no window, no GL...)
  kExitBadInput = 2,  // a bad option or a bad input file (a touch script, a PNG...)
  kExitStopped = 3,   // a headless run stopped by SIGTERM, SIGINT or SIGHUP, its summary printed
};

struct AppOptions {
  bool headless = false;
  // Frames to run before exiting; 0 is no limit (until the window closes or
  // the games asked for are played). A headless run without --frames stops
  // after kHeadlessDefaultFrames.
  int frames = 0;
  bool framesGiven = false;
  std::uint32_t seed = 0;
  bool seedGiven = false;
  std::string dataDir;     // saves and analytics; empty: the user data folder
  std::string scriptPath;  // scripted touches
  std::string recordPath;  // where a windowed run writes what the player did, as a touch script
  bool autoplay = false;
  int games = 0;  // with autoplay: stop once this many games are over (0: no limit)
  std::string bot = "player";  // with autoplay: "player" (a model of a person) or "perfect"
  std::string botGames = "both";  // with autoplay: "both" (alternating), "pencatch" or "cutfood"
  // With autoplay as a player: the modelled person's median reaction (seconds)
  // and the spread of its eye's judged cut (in widths of the food); below 0
  // keeps the bot's own defaults.
  std::string lang;  // "en" or "ja" for this run; empty: the language the save holds (English at first)
  float botReaction = -1.0f;
  float botAim = -1.0f;
  std::vector<std::pair<int, std::string>> screenshots;  // frame, PNG path
  std::string assetsDir;   // empty: next to the executable
  std::string audioOut;    // WAV file the game's sound is mixed into; empty: none
  std::string storeUrl;    // the store page of the review prompt; empty: the built-in one
  bool log = false;  // print log lines even after the game switches them off
  bool debug = false;  // the master debug switch
};

inline constexpr int kHeadlessDefaultFrames = 600;
// The frames per second of game time: headless, and in a recorded window.
inline constexpr int kFixedFrameRate = 60;

// Parses the command line. Returns -1 to go on, or the exit code to stop with
// (after --help, --version or a bad option).
int ParseOptions(int argc, char** argv, AppOptions& options);
