#include "app/Program.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <memory>
#include <string>

#include "app/GameRun.h"
#include "app/Host.h"
#include "app/Version.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/input/TouchScript.h"

namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;

volatile std::sig_atomic_t gStopSignal = 0;

extern "C" void AskToStop(int signal) { gStopSignal = signal; }

// SIGTERM, SIGINT and SIGHUP stop a headless run at the end of the frame it is
// in, so that its save and its summary are whole.
void StopAtFrameEndOnSignals() {
  gStopSignal = 0;
  struct sigaction action {};
  action.sa_handler = AskToStop;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

// A fixed 60 frames per second, as fast as the machine runs. Returns the frames run.
int RunHeadless(GameRun& run, int frames) {
  int i = 0;
  for (; (frames <= 0 || i < frames) && !run.enoughGames() && gStopSignal == 0; ++i)
    run.engine().Step(kHeadlessFrame);
  return i;
}

// A recorded game replays only as the game it was recorded in: the same
// version, the headless screen's size and the language. Empty when it can be
// played; else why not.
std::string WhyNotReplayable(const eng::input::ReplayHeader& h, bool headless, const std::string& lang) {
  if (!h.version.empty() && h.version != kGameVersion)
    return "this replay was recorded by version " + h.version + " of the game, and this is version " +
           kGameVersion + ": it would not play the same";
  const eng::ScreenInfo screen;
  if (headless && h.screenWidth > 0 && (h.screenWidth != screen.width || h.screenHeight != screen.height))
    return "this replay was recorded on a " + std::to_string(h.screenWidth) + " x " + std::to_string(h.screenHeight) +
           " screen, and a headless run has a " + std::to_string(screen.width) + " x " + std::to_string(screen.height) +
           " one: it would not play the same";
  if (!h.language.empty() && h.language != "en" && h.language != "ja")
    return "this replay was recorded in the language \"" + h.language + "\", which this game does not play in";
  if (!h.language.empty() && !lang.empty() && lang != h.language)
    return "this replay was recorded in the language \"" + h.language + "\", and --lang asks for \"" + lang +
           "\": it would not play the same";
  if (h.step > 0 && h.step != kFixedFrameRate)
    return "this replay steps " + std::to_string(h.step) + " frames a second, and the game steps " +
           std::to_string(kFixedFrameRate);
  return {};
}

}  // namespace

int RunProgram(const AppOptions& given) {
  AppOptions options = given;
  eng::Log::CollectShapeProblems();  // before anything is built
  eng::Log::SetOutputForced(options.log);
  // The script is read and checked once, here: a bad one is bad input and the
  // run stops before anything is loaded or made.
  std::unique_ptr<eng::input::TouchScript> script;
  if (!options.scriptPath.empty()) {
    script = std::make_unique<eng::input::TouchScript>();
    std::string error;
    if (!eng::input::TouchScript::Load(options.scriptPath, *script, error)) {
      eng::Log::Error(error);
      return kExitBadInput;
    }
    const eng::input::ReplayHeader& h = script->header();
    if (const std::string why = WhyNotReplayable(h, options.headless, options.lang); !why.empty()) {
      eng::Log::Error("touch script " + options.scriptPath + ": " + why);
      return kExitBadInput;
    }
    // A recording plays in its own language, whatever the save holds.
    if (!h.language.empty()) options.lang = h.language;
    // A recording plays with its own seed, and headless as long as it lasted.
    if (h.hasSeed && !options.seedGiven) {
      options.seed = h.seed;
      options.seedGiven = true;
    } else if (h.hasSeed && options.seed != h.seed) {
      eng::Log::Warning("touch script " + options.scriptPath + ": recorded with seed " + std::to_string(h.seed) +
                        ", played with --seed " + std::to_string(options.seed) + ": it will not play the same");
    }
    if (h.frames > 0 && options.headless && !options.framesGiven && options.games == 0)
      options.frames = static_cast<int>(std::min<std::int64_t>(h.frames, INT_MAX));
  }
  if (options.headless) StopAtFrameEndOnSignals();
  auto run = std::make_unique<GameRun>(options, script.get());
  if (!run->ok()) return kExitFailure;
  if (!options.headless) return RunWindowed(std::move(run), options.frames);
  const int frames = RunHeadless(*run, options.frames);
  const int stopSignal = gStopSignal;
  // Nothing is drawn headless: say what happened.
  run->PrintHeadlessSummary(frames, stopSignal);
  const int code = run->Finish();
  return stopSignal != 0 && code == kExitDone ? kExitStopped : code;
}
