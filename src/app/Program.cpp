#include "app/Program.h"

#include <memory>
#include <string>

#include "app/GameRun.h"
#include "app/Host.h"
#include "platform/engine/Log.h"
#include "platform/input/TouchScript.h"

namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;

// A fixed 60 frames per second, as fast as the machine runs. Returns the frames run.
int RunHeadless(GameRun& run, int frames) {
  int i = 0;
  for (; (frames <= 0 || i < frames) && !run.enoughGames(); ++i) run.engine().Step(kHeadlessFrame);
  return i;
}

}  // namespace

int RunProgram(const AppOptions& options) {
  eng::Log::CollectShapeProblems();  // before anything is built
  eng::Log::SetOutputForced(options.log);
  if (!options.scriptPath.empty()) {
    // A bad script is bad input: the run stops before anything is loaded or made.
    eng::input::TouchScript script;
    std::string error;
    if (!eng::input::TouchScript::Load(options.scriptPath, script, error)) {
      eng::Log::Error(error);
      return kExitBadInput;
    }
  }
  auto run = std::make_unique<GameRun>(options);
  if (!run->ok()) return kExitFailure;
  if (!options.headless) return RunWindowed(std::move(run), options.frames);
  const int frames = RunHeadless(*run, options.frames);
  // Nothing is drawn headless: say what happened.
  run->PrintHeadlessSummary(frames);
  return run->Finish();
}
