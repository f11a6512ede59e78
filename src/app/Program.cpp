#include "app/Program.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <iostream>
#include <random>

#include "app/AudioSetup.h"
#include "app/InputSetup.h"
#include "app/RenderSetup.h"
#include "app/RunSummary.h"
#include "content/Content.h"
#include "diagnostics/DebugManager.h"
#include "diagnostics/bot/AutoPlayer.h"
#include "frame/base/Define.h"
#include "platform/device/Device.h"
#include "platform/device/HeadlessDevice.h"
#include "platform/input/Input.h"
#include "platform/input/TouchScript.h"
#include "platform/analytics/Analytics.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/UserDataFolder.h"
#include "save/GameSaveData.h"

namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;

std::uint32_t ChooseSeed(const AppOptions& o) {
  if (o.seedGiven) return o.seed;
  return std::random_device{}();
}

// Set once the bot has played the games asked for.
bool gEnoughGames = false;

void InstallAutoPlayer(eng::Engine& engine, int games, bot::BotPlay play) {
  auto* input = eng::input::Input::Of(engine);
  if (!input) {
    engine.AddService<eng::input::Input>();
    input = eng::input::Input::Of(engine);
  }
  auto player = std::make_unique<bot::AutoPlayer>(play);
  player->onGameFinished = [games, played = 0](int count) mutable {
    eng::Log::Info("autoplay: game over at " + std::to_string(count));
    if (games > 0 && ++played >= games) gEnoughGames = true;
  };
  input->SetSource(std::move(player));
}

// A fixed 60 frames per second, as fast as the machine runs. Returns the frames run.
int RunHeadless(eng::Engine& engine, int frames) {
  int i = 0;
  for (; (frames <= 0 || i < frames) && !gEnoughGames; ++i) engine.Step(kHeadlessFrame);
  return i;
}

// Real time: each frame steps by the time that really passed, and the
// presenter waits out the rest of the frame.
void RunWindowed(eng::Engine& engine, int frames) {
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  for (int i = 0; (frames <= 0 || i < frames) && !gEnoughGames && PumpRenderWindow(); ++i) {
    const Clock::time_point now = Clock::now();
    const float dt = i == 0 ? kHeadlessFrame : std::chrono::duration<float>(now - last).count();
    last = now;
    engine.Step(dt);
    PresentRenderFrame(engine.runSettings().targetFrameRate);
  }
}

// What the save file holds now, read back from the disk, against what the game holds.
RunSummary::SaveReport ReadBackSave(const eng::prefs::PreferenceStore& store) {
  RunSummary::SaveReport r;
  r.best = GameSaveData::GetHighLevel();
  r.total = GameSaveData::GetAllLevel();
  r.file = store.File();
  if (store.KeepsToMemory()) {
    r.saved = RunSummary::Saved::MemoryOnly;
    return r;
  }
  eng::prefs::PreferenceStore onDisk(store.File());
  const bool read = onDisk.Load() == eng::prefs::LoadOutcome::Loaded;
  const bool same = read && onDisk.GetInt(GameSaveData::KEY_HIGH_LEVEL) == r.best &&
                    onDisk.GetInt(GameSaveData::KEY_ALL_LEVEL) == r.total;
  if (same)
    r.saved = RunSummary::Saved::InFile;
  else if (!read && r.best == 0 && r.total == 0)
    r.saved = RunSummary::Saved::NothingYet;  // not a failure
  else
    r.saved = RunSummary::Saved::NotWritten;
  return r;
}

}  // namespace

int RunProgram(const AppOptions& options) {
  eng::Log::SetOutputForced(options.log);
  DebugManager::SetDebug(options.debug);
  if (!options.scriptPath.empty()) {
    // A bad script is bad input: the run stops before anything is loaded or made.
    eng::input::TouchScript script;
    std::string error;
    if (!eng::input::TouchScript::Load(options.scriptPath, script, error)) {
      eng::Log::Error(error);
      return kExitBadInput;
    }
  }
  const std::filesystem::path dataDir = eng::prefs::UserDataFolder(options.dataDir);
  eng::prefs::PreferenceStore store = eng::prefs::PreferenceStore::InFolder(dataDir);
  store.Load();
  eng::prefs::PlayerPrefs::SetStore(&store);
  eng::analytics::JsonLinesSink analytics = eng::analytics::JsonLinesSink::InFolder(dataDir);
  // Sees every finished game on its way to the analytics file.
  RunSummary summary(analytics, stdout, options.autoplay);
  eng::analytics::Analytics::SetSink(&summary);

  // The link is checked when the prompt's button is pressed, not here.
  if (!options.storeUrl.empty()) Define::URL_ANDROID_STORE = options.storeUrl;
  // A headless run writes the pages it would open to the log instead.
  eng::device::HeadlessDevice headlessDevice;
  if (options.headless) eng::device::Device::Use(&headlessDevice);

  int exitCode = kExitDone;
  {
    eng::Engine engine(ChooseSeed(options));
    if (!InstallInput(engine, options) || !InstallRenderer(engine, options) || !InstallAudio(engine, options)) {
      exitCode = kExitFailure;
    } else {
      gEnoughGames = false;
      if (options.autoplay) InstallAutoPlayer(engine, options.games, options.bot == "perfect" ? bot::BotPlay::Perfect : bot::BotPlay::Player);
      content::RegisterAll(engine);
      // The game keeps its log quiet (its scene manager says so before the first frame); say so
      // before the scenes load, or lines from their set-up (the camera fitting) reach every run.
      eng::Log::SetOutputEnabled(false);
      engine.LoadScene(content::kBootScene);
      if (options.headless) {
        const int frames = RunHeadless(engine, options.frames);
        // Nothing is drawn headless: say what happened.
        std::printf("pencatch: headless run over after %d frames (%.1f s of game time)\n", frames,
                    frames * kHeadlessFrame);
        summary.Print(ReadBackSave(store));
      } else
        RunWindowed(engine, options.frames);
      FinishRender(engine);
      if (!FinishAudio(engine)) exitCode = kExitFailure;
    }
  }
  CloseRenderWindow();
  eng::device::Device::Use(nullptr);
  eng::analytics::Analytics::SetSink(nullptr);
  eng::prefs::PlayerPrefs::SetStore(nullptr);
  return exitCode;
}
