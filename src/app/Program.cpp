#include "app/Program.h"

#include <chrono>
#include <exception>
#include <iostream>
#include <random>

#include "app/AudioSetup.h"
#include "app/InputSetup.h"
#include "app/RenderSetup.h"
#include "content/Content.h"
#include "platform/analytics/Analytics.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/UserDataFolder.h"

namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;

std::uint32_t ChooseSeed(const AppOptions& o) {
  if (o.seedGiven) return o.seed;
  return std::random_device{}();
}

}  // namespace

int RunProgram(const AppOptions& options) {
  const std::filesystem::path dataDir = eng::prefs::UserDataFolder(options.dataDir);
  eng::prefs::PreferenceStore store = eng::prefs::PreferenceStore::InFolder(dataDir);
  store.Load();
  eng::prefs::PlayerPrefs::SetStore(&store);
  eng::analytics::JsonLinesSink analytics = eng::analytics::JsonLinesSink::InFolder(dataDir);
  eng::analytics::Analytics::SetSink(&analytics);

  int exitCode = 0;
  {
    eng::Engine engine(ChooseSeed(options));
    if (!InstallInput(engine, options) || !InstallRenderer(engine, options) || !InstallAudio(engine, options)) {
      exitCode = 1;
    } else {
      content::RegisterAll();
      engine.LoadScene(content::kBootScene);
      // Headless: a fixed 60 frames per second, as fast as the machine runs.
      // Until the window exists, a windowed run steps the same way.
      const int frames = options.frames > 0 ? options.frames : 600;
      for (int i = 0; i < frames; ++i) engine.Step(kHeadlessFrame);
    }
  }
  eng::analytics::Analytics::SetSink(nullptr);
  eng::prefs::PlayerPrefs::SetStore(nullptr);
  return exitCode;
}
