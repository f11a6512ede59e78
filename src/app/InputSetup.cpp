/*
 * Decides what feeds a run's touch list and text entry, and registers both with the engine. Text
 * entry goes in first; then a script takes precedence, a headless run without one gets an Input
 * with no source, and a window gets SDL's touches. Script and SDL sources both pass through
 * AddInput, which may wrap them in a recorder. When the result is false, no Input service was
 * added here and `recorder` is null.
 */
#include "app/InputSetup.h"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "app/Version.h"
#include "core/Define.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedKeyboard.h"
#include "platform/input/ScriptedTouchSource.h"
#include "platform/input/SdlKeyboard.h"
#include "platform/input/SdlTouchSource.h"
#include "platform/input/TextInput.h"
#include "platform/input/TouchScript.h"

namespace {

std::string Summary(const std::string& path, const eng::input::TouchScript& script) {
  int downs = 0, backs = 0, hides = 0;
  std::int64_t first = 0;
  for (const eng::input::ScriptedEvent& e : script.Ordered()) {
    // Script frames count from 1, so 0 can mean that no event has been seen yet.
    if (first == 0) first = e.frame;
    downs += e.kind == eng::input::ScriptedEvent::Kind::Down;
    backs += e.kind == eng::input::ScriptedEvent::Kind::Back;
    hides += e.kind == eng::input::ScriptedEvent::Kind::Hide;
  }
  if (script.empty()) return fmt::format("touch script {}: nothing to play", path);
  const std::string windows = hides > 0 ? fmt::format(", the window hidden {} times", hides) : "";
  return fmt::format("touch script {}: {} touches and {} back presses{}, frames {} to {}", path, downs, backs, windows,
                     first, script.lastFrame());
}

// Puts the recorder in front of the run's real source when --record asks.
bool AddInput(eng::Engine& engine, const AppOptions& options, std::uint32_t seed,
              std::unique_ptr<eng::input::TouchSource> source, eng::input::RecordingTouchSource*& recorder) {
  recorder = nullptr;
  if (options.recordPath.empty()) {
    engine.AddService<eng::input::Input>(std::move(source));
    return true;
  }
  // RunProgram checks a replay's version and step and takes over its language and seed, so Define
  // must already hold the run's language here.
  const eng::input::ReplayHeader header{kGameVersion, true, seed, 0, 0, std::string(Define::LanguageCode()), kFixedFrameRate, 0};
  auto recording = std::make_unique<eng::input::RecordingTouchSource>(std::move(source), options.recordPath, header);
  if (!recording->ok()) return false;  // its error line says why
  // Taken before the move empties `recording`; the pointer is good only while the Input service
  // keeps the source.
  recorder = recording.get();
  engine.AddService<eng::input::Input>(std::move(recording));
  return true;
}

}  // namespace

bool InstallInput(eng::Engine& engine, const AppOptions& options, const eng::input::TouchScript* script,
                  std::uint32_t seed, eng::input::RecordingTouchSource*& recorder) {
  recorder = nullptr;
  // Text entry: the desktop's keyboard and its input method in a window;
  // nobody types in a headless run.
  if (options.headless)
    engine.AddService<eng::input::TextInput>(std::make_unique<eng::input::ScriptedKeyboard>());
  else
    engine.AddService<eng::input::TextInput>(std::make_unique<eng::input::SdlKeyboard>());

  if (script) {
    // A replay, windowed or not.
    eng::Log::Info(Summary(options.scriptPath, *script));
    const int frames = options.frames > 0 ? options.frames : 600;
    // Only a warning: with --frames 300 and a last event at frame 450 the script is still
    // installed.
    if (options.headless && script->lastFrame() > frames)
      eng::Log::Warning(fmt::format("touch script: frames after {} are not reached in this run", frames));
    return AddInput(engine, options, seed, std::make_unique<eng::input::ScriptedTouchSource>(*script), recorder);
  }
  if (options.headless) {
    engine.AddService<eng::input::Input>();  // nobody touches a headless run
    return true;
  }
  auto sdl = std::make_unique<eng::input::SdlTouchSource>();
  // Checked before AddInput, so a source that failed never gets a recorder.
  if (!sdl->ok()) return false;  // its error line says why
  return AddInput(engine, options, seed, std::move(sdl), recorder);
}

// `options` is const, so a copy loses its record path; AddInput then takes the plain branch, and
// the seed of 0 goes unread because only the recording's header uses it.
bool InstallInput(eng::Engine& engine, const AppOptions& options, const eng::input::TouchScript* script) {
  eng::input::RecordingTouchSource* none = nullptr;
  AppOptions unrecorded = options;
  unrecorded.recordPath.clear();
  return InstallInput(engine, unrecorded, script, 0, none);
}
