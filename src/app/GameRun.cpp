#include "app/GameRun.h"

#include <random>
#include <string>

#include "app/AudioSetup.h"
#include "app/Host.h"
#include "app/InputSetup.h"
#include "app/RenderSetup.h"
#include "content/Content.h"
#include "diagnostics/bot/AutoPlayer.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/UserDataFolder.h"

namespace {

std::uint32_t ChooseSeed(const AppOptions& o) {
  if (o.seedGiven) return o.seed;
  return std::random_device{}();
}

void InstallAutoPlayer(eng::Engine& engine, int games, std::shared_ptr<bool> enough) {
  auto* input = eng::input::Input::Of(engine);
  if (!input) {
    engine.AddService<eng::input::Input>();
    input = eng::input::Input::Of(engine);
  }
  auto player = std::make_unique<bot::AutoPlayer>();
  player->onGameFinished = [games, enough, played = 0](int count) mutable {
    eng::Log::Info("autoplay: game over at " + std::to_string(count));
    if (games > 0 && ++played >= games) *enough = true;
  };
  input->SetSource(std::move(player));
}

}  // namespace

GameRun::GameRun(const AppOptions& options)
    : dataDir_(eng::prefs::UserDataFolder(options.dataDir)),
      store_(eng::prefs::PreferenceStore::InFolder(dataDir_)),
      analytics_(std::make_unique<eng::analytics::JsonLinesSink>(eng::analytics::JsonLinesSink::InFolder(dataDir_))) {
  store_.Load();
  // Where saved files sit in memory until flushed, every save is flushed.
  store_.onSaved = [] { FlushSavedFiles(); };
  eng::prefs::PlayerPrefs::SetStore(&store_);
  eng::analytics::Analytics::SetSink(analytics_.get());

  engine_ = std::make_unique<eng::Engine>(ChooseSeed(options));
  if (!InstallInput(*engine_, options) || !InstallRenderer(*engine_, options) || !InstallAudio(*engine_, options))
    return;
  if (options.autoplay) InstallAutoPlayer(*engine_, options.games, enoughGames_);
  content::RegisterAll(*engine_);
  engine_->LoadScene(content::kBootScene);
  ok_ = true;
}

int GameRun::Finish() {
  FinishRender(*engine_);
  return FinishAudio(*engine_) ? kExitDone : kExitFailure;
}

GameRun::~GameRun() {
  engine_.reset();
  CloseRenderWindow();
  eng::analytics::Analytics::SetSink(nullptr);
  eng::prefs::PlayerPrefs::SetStore(nullptr);
}
