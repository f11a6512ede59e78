#include <CLI/CLI.hpp>
#include <iostream>

#include "app/AppOptions.h"
#include "app/Version.h"

int ParseOptions(int argc, char** argv, AppOptions& o) {
  CLI::App cli{"Pen Catch: tap to close the hand and catch the falling pen."};
  cli.set_version_flag("--version", std::string("pencatch ") + kGameVersion);
  cli.add_flag("--headless", o.headless, "Run without window or sound at a fixed 60 frames per second");
  cli.add_option("--frames", o.frames, "Frames to run before exiting (0: until closed; headless default 600)")
      ->check(CLI::NonNegativeNumber);
  auto* seed = cli.add_option("--seed", o.seed, "Seed of the game's random source");
  cli.add_option("--data-dir", o.dataDir, "Folder for saves and analytics (default: the user data folder)");
  cli.add_option("--script", o.scriptPath, "File of frame-stamped touches to play")->check(CLI::ExistingFile);
  cli.add_flag("--autoplay", o.autoplay, "Let a bot play game after game");
  cli.add_option("--games", o.games, "With --autoplay: stop after this many games (0: no limit)")
      ->check(CLI::NonNegativeNumber);
  std::vector<std::string> shots;
  cli.add_option("--screenshot", shots, "FRAME:PATH, save the frame as PNG (repeatable)");
  cli.add_option("--assets", o.assetsDir, "Folder of the game's built assets");
  cli.add_option("--store-url", o.storeUrl, "Store page the review prompt opens (an https address)");
  cli.add_flag("--log", o.log, "Print the game's log lines (the running game keeps them quiet)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  o.seedGiven = seed->count() > 0;
  for (const std::string& s : shots) {
    const auto colon = s.find(':');
    int frame = -1;
    if (colon != std::string::npos && colon > 0) {
      try {
        frame = std::stoi(s.substr(0, colon));
      } catch (...) {
        frame = -1;
      }
    }
    if (frame < 0 || colon + 1 >= s.size()) {
      std::cerr << "--screenshot expects FRAME:PATH, got \"" << s << "\"\n";
      return 2;
    }
    o.screenshots.emplace_back(frame, s.substr(colon + 1));
  }
  if (o.headless && o.frames == 0 && o.games == 0) o.frames = 600;
  if (o.games > 0 && !o.autoplay) {
    std::cerr << "--games needs --autoplay\n";
    return 2;
  }
  return -1;
}
