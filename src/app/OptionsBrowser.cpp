// The browser's command line: the page passes only what its address may
// carry (pre.js, replay.js), so this reads those few options and no more;
// the desktop's full parser (Options.cpp, CLI11) stays out of the wasm.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/AppOptions.h"

int ParseOptions(int argc, char** argv, AppOptions& o) {
  auto refuse = [](const std::string& why) {
    std::fprintf(stderr, "pencatch: %s\n", why.c_str());
    return kExitBadInput;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--log") {
      o.log = true;
    } else if (arg == "--debug") {
      o.debug = true;
    } else if (arg == "--data-dir" && hasValue && argv[i + 1][0] != '\0') {
      o.dataDir = argv[++i];
    } else if (arg == "--seed" && hasValue) {
      const std::string text = argv[++i];
      char* end = nullptr;
      const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
      if (text.empty() || text[0] == '-' || *end != '\0' || v > UINT32_MAX)
        return refuse("--seed expects a whole number from 0 to " + std::to_string(UINT32_MAX) + ", got \"" + text + "\"");
      o.seed = static_cast<std::uint32_t>(v);
      o.seedGiven = true;
    } else {
      return refuse("the page gave an option it may not: " + arg);
    }
  }
  // The browser has no file to record to: a debug run keeps what the player
  // does in memory, and the page's "save replay" downloads it.
  o.recordInMemory = o.debug;
  return -1;
}
