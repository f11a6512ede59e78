#include "app/Program.h"

#include <csignal>
#include <memory>
#include <string>

#include "app/GameRun.h"
#include "app/Host.h"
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

}  // namespace

int RunProgram(const AppOptions& options) {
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
