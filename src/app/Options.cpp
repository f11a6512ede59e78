/*
 * Turns the desktop's command line into an AppOptions, or into an exit code when the program
 * should not run. CLI11 first checks each option by itself (type, range, allowed words) and writes
 * it straight into the caller's struct. Checks that CLI11 was not given follow by hand: empty
 * names, the FRAME:PATH form and options that need or exclude each other. The headless frame limit
 * is settled last, because it depends on the games. A refused command line can therefore leave the
 * struct partly filled.
 */
#include <CLI/CLI.hpp>
#include <climits>
#include <iostream>

#include "app/AppOptions.h"
#include "app/Version.h"

namespace {

// Help text only: nothing parses it, so a change to the script format or the exit codes has to be
// repeated here by hand.
constexpr const char* kFooter = R"(Exit codes: 0 the run ended as asked; 1 it failed while running (no window, no GL,
no sound mix written); 2 a bad option or a bad input file (a touch script that cannot
be read or is not sound). --headless --frames 0 alone would never end, and is refused.

Touch script (--script FILE), one happening per line, '#' starts a comment:
  <frame> tap <finger> <x> <y>     down in that frame, up in the next
  <frame> down|move <finger> <x> <y>
  <frame> up <finger> [<x> <y>]    lifts where the finger is, or moves it first
  <frame> cancel <finger>
  <frame> back                     the back key (Escape)
  <frame> hide|show                the window goes away, comes back
  <frame> press|release space|s    a key held down, let go
A recording (--record) starts with what it was made with: version, seed, screen
<w> <h>, language, step <frames per second>, and ends with frames <count>; a
replay of another version or screen size is refused.
Frames count from 1 and never go back; fingers are 0 to 3; x and y are screen
pixels from the bottom left, y up.)";

// A whole number option within [0, INT_MAX], with a short message when not.
struct CountValidator : CLI::Validator {
  CountValidator() {
    name_ = "COUNT";
    // CLI11 takes an empty string from a validator as "accepted" and any other text as the error
    // to show.
    func_ = [](const std::string& text) -> std::string {
      long long v = 0;
      std::size_t used = 0;
      try {
        // stoll throws when there is no number or it does not fit a long long, and otherwise stops
        // at the first character it cannot use: "12abc" gives v = 12 and used = 2 of 5, which is
        // refused below.
        v = std::stoll(text, &used);
      } catch (...) {
        used = 0;
      }
      // Reading into a long long lets 3000000000 arrive whole and be refused here, before it is
      // converted for an int option.
      if (used == 0 || used != text.size() || v < 0 || v > INT_MAX)
        return "\"" + text + "\" is not a whole number from 0 to " + std::to_string(INT_MAX);
      return {};
    };
  }
};

}  // namespace

int ParseOptions(int argc, char** argv, AppOptions& o) {
  CLI::App cli{"Pen Catch: tap to close the hand and catch the falling pen."};
  cli.footer(kFooter);
  cli.set_version_flag("--version", std::string("pencatch ") + kGameVersion);
  cli.add_flag("--headless", o.headless, "Run without window or sound at a fixed 60 frames per second");
  // The handle is kept because count() tells whether --frames was given at all, whatever its
  // value.
  auto* frames = cli.add_option("--frames", o.frames,
                                "Frames to run before exiting (0: no limit, until the window closes or the "
                                "--games are played; headless default " +
                                    std::to_string(kHeadlessDefaultFrames) + " unless --games is given)")
                     ->check(CountValidator());
  auto* seed = cli.add_option("--seed", o.seed, "Seed of the game's random source");
  cli.add_option("--data-dir", o.dataDir, "Folder for saves and analytics (default: the user data folder)");
  cli.add_option("--script", o.scriptPath, "File of frame-stamped touches to play (format below)");
  cli.add_option("--record", o.recordPath,
                 "Write what the player does in the window (touches, keys, window changes, with their frames) "
                 "to FILE as a touch script that --headless --script FILE replays; the game steps 1/60 s a frame");
  cli.add_flag("--autoplay", o.autoplay, "Let a bot play game after game");
  cli.add_option("--games", o.games, "With --autoplay: stop after this many games of either kind (0: no limit)")
      ->check(CountValidator());
  cli.add_option("--bot", o.bot,
                 "With --autoplay: player (a model of a person: sees the screen, human reaction times; the "
                 "default) or perfect (perfect timing with a few slips)")
      ->check(CLI::IsMember({"player", "perfect"}));
  cli.add_option("--bot-games", o.botGames,
                 "With --autoplay: both (pen catch and cut food by turns; the default), pencatch or cutfood")
      ->check(CLI::IsMember({"both", "pencatch", "cutfood"}));
  cli.add_option("--lang", o.lang,
                 "en or ja: the language to play in (default: the one chosen in the options, English at first)")
      ->check(CLI::IsMember({"en", "ja"}));
  cli.add_option("--bot-reaction", o.botReaction,
                 "With --autoplay --bot player: the median reaction time in seconds (default 0.25)")
      ->check(CLI::Range(0.05f, 2.0f));
  cli.add_option("--bot-aim", o.botAim,
                 "With --autoplay --bot player: how far the cook's eye misjudges a cut, the standard deviation "
                 "in widths of the food (default 0.03)")
      ->check(CLI::Range(0.0f, 0.5f));
  // CLI11 fills this during parse; the entries are split into frame and path only afterwards.
  std::vector<std::string> shots;
  cli.add_option("--screenshot", shots, "FRAME:PATH, save the frame as PNG (repeatable)");
  cli.add_option("--audio-out", o.audioOut,
                 "WAV file to mix the game's sound into, frame by frame, instead of playing it");
  auto* assets = cli.add_option("--assets", o.assetsDir, "Folder of the game's built assets");
  cli.add_option("--store-url", o.storeUrl, "Store page the review prompt opens (an https address)");
  cli.add_flag("--log", o.log, "Print the game's log lines (the running game keeps them quiet)");
  cli.add_flag("--debug", o.debug,
               "Debug mode: a debug button on the title opens the playground, every skin reads as unlocked, "
               "the frame rate shows and S saves ScreenShot.png in the data folder");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::Success& e) {
    cli.exit(e);  // --help, --version
    return kExitDone;
  } catch (const CLI::ParseError& e) {
    cli.exit(e);
    return kExitBadInput;
  }
  auto refuse = [](const std::string& why) {
    std::cerr << "pencatch: " << why << "\nRun with --help for more information.\n";
    return kExitBadInput;
  };
  // RunProgram takes a recording's seed, and headless its length, only when these flags say that
  // the player gave none.
  o.seedGiven = seed->count() > 0;
  o.framesGiven = frames->count() > 0;
  // An empty folder name is a mistake (an unset shell variable), not "the default".
  if (cli.get_option("--data-dir")->count() > 0 && o.dataDir.empty()) return refuse("--data-dir needs a folder name");
  if (assets->count() > 0 && o.assetsDir.empty()) return refuse("--assets needs a folder name");
  // RunProgram reads an empty script path as "no script", so without this check --script "" would
  // start an ordinary run.
  if (cli.get_option("--script")->count() > 0 && o.scriptPath.empty()) return refuse("--script needs a file name");
  if (cli.get_option("--audio-out")->count() > 0 && o.audioOut.empty())
    return refuse("--audio-out needs a file name");
  for (const std::string& s : shots) {
    // The first colon splits, so a path may hold more of them: "120:a:b.png" is frame 120 and path
    // "a:b.png".
    const auto colon = s.find(':');
    int frame = -1;
    if (colon != std::string::npos && colon > 0) {
      try {
        std::size_t used = 0;
        frame = std::stoi(s.substr(0, colon), &used);
        // The number must reach right up to the colon: in "12x:a.png" stoi uses 2 characters but
        // the colon is at 3, so it is refused.
        if (used != colon) frame = -1;
      } catch (...) {
        frame = -1;
      }
    }
    // Frame -1 stands for every failed reading, a missing colon included; that test comes first,
    // so the sum with npos is not reached. The second test refuses an empty path, as in "12:".
    if (frame < 0 || colon + 1 >= s.size()) return refuse("--screenshot expects FRAME:PATH, got \"" + s + "\"");
    o.screenshots.emplace_back(frame, s.substr(colon + 1));
  }
  // AddInput takes an empty path as "do not record", so an empty name must stop here.
  if (cli.get_option("--record")->count() > 0 && o.recordPath.empty()) return refuse("--record needs a file name");
  if (!o.recordPath.empty() && o.headless) return refuse("--record writes what a player does in the window; not with --headless");
  if (!o.recordPath.empty() && o.autoplay) return refuse("--record writes what a player does; not with --autoplay");
  if (o.games > 0 && !o.autoplay) return refuse("--games needs --autoplay");
  // A negative value means not given: the ranges above accept nothing below 0, so 0 or more can
  // only have been set on purpose.
  if ((o.botReaction >= 0.0f || o.botAim >= 0.0f) && !o.autoplay)
    return refuse("--bot-reaction and --bot-aim need --autoplay");
  // A headless run stops at its games when they are given, else at 600 frames.
  if (o.headless && frames->count() == 0 && o.games == 0) o.frames = kHeadlessDefaultFrames;
  // Nothing ends a headless run but its frames or its games.
  if (o.headless && o.frames == 0 && o.games == 0)
    return refuse("--headless --frames 0 would never end; give --autoplay --games N, or a number of frames");
  // Not an exit code: the options are accepted. From here on a headless run has a frame limit, a
  // games limit or both.
  return -1;
}
