#include "app/GameRun.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <random>
#include <string>

#include "app/AudioSetup.h"
#include "app/Host.h"
#include "app/InputSetup.h"
#include "app/RenderSetup.h"
#include "content/Content.h"
#include "core/DebugManager.h"
#include "diagnostics/bot/AutoPlayer.h"
#include "core/Define.h"
#include "frame/scene/HostPause.h"
#include "platform/device/Device.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/UserDataFolder.h"
#include "save/GameSaveData.h"

namespace {

constexpr float kHeadlessFrame = 1.0f / kFixedFrameRate;

std::uint32_t ChooseSeed(const AppOptions& o) {
  if (o.seedGiven) return o.seed;
  return std::random_device{}();
}

bot::BotGames BotGamesOf(const std::string& name) {
  if (name == "pencatch") return bot::BotGames::PenCatch;
  if (name == "cutfood") return bot::BotGames::CutFood;
  return bot::BotGames::Both;
}

void InstallAutoPlayer(eng::Engine& engine, int games, bot::BotPlay play, bot::BotGames which,
                       const bot::PlayerModel& model, const bot::CutFoodEye& eye, std::shared_ptr<bool> enough) {
  auto* input = eng::input::Input::Of(engine);
  if (!input) {
    engine.AddService<eng::input::Input>();
    input = eng::input::Input::Of(engine);
  }
  auto player = std::make_unique<bot::AutoPlayer>(play, bot::kPerfectSkill, model, eye);
  player->games = which;
  // Games of both kinds count towards --games.
  auto played = std::make_shared<int>(0);
  player->onGameFinished = [games, enough, played](int count) {
    eng::Log::Info("autoplay: game over at " + std::to_string(count));
    if (games > 0 && ++*played >= games) *enough = true;
  };
  player->onCutFoodFinished = [games, enough, played](int score) {
    eng::Log::Info("autoplay: cut-food game over at " + std::to_string(score) + " points");
    if (games > 0 && ++*played >= games) *enough = true;
  };
  input->SetSource(std::move(player));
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

// At the end of every frame, after everything else the frame did.
class SaveAtFrameEnd final : public eng::EngineService {
 public:
  explicit SaveAtFrameEnd(GameRun& run) : run_(run) {}
  void EndFrame(eng::Engine&) override { run_.SaveFrame(); }

 private:
  GameRun& run_;
};

const char* SignalName(int signal) {
  switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    default: return "a signal";
  }
}

}  // namespace

GameRun::GameRun(const AppOptions& options, const eng::input::TouchScript* script)
    : dataDir_(eng::prefs::UserDataFolder(options.dataDir)),
      store_(eng::prefs::PreferenceStore::InFolder(dataDir_)),
      analytics_(std::make_unique<eng::analytics::JsonLinesSink>(eng::analytics::JsonLinesSink::InFolder(dataDir_))) {
  DebugManager::SetDebug(options.debug);
  store_.Load();
  // Where saved files sit in memory until flushed, every save is flushed.
  store_.onSaved = [] { FlushSavedFiles(); };
  // Many setters in a frame make one write at its end; the frame's events follow it.
  store_.SetSaveAtFrameEnd(true);
  analytics_->HoldUntilWritten(true);
  eng::prefs::PlayerPrefs::SetStore(&store_);
  // A hand-edited or damaged file can hold anything: numbers go back into range.
  GameSaveData::ClampStoredValues();
  // --lang for this run only; else the player's choice. Never the machine's
  // locale, so a replay plays the same anywhere.
  Define::SetEnglishLanguage((options.lang.empty() ? GameSaveData::GetLanguage() : options.lang) != "ja");
  // Sees every finished game on its way to the analytics file.
  summary_ = std::make_unique<RunSummary>(*analytics_, stdout, options.autoplay);
  eng::analytics::Analytics::SetSink(summary_.get());

  // The link is checked when the prompt's button is pressed, not here.
  if (!options.storeUrl.empty()) Define::URL_ANDROID_STORE = options.storeUrl;
  // A headless run writes the pages it would open to the log instead.
  if (options.headless) eng::device::Device::Use(&headlessDevice_);

  const std::uint32_t seed = ChooseSeed(options);
  engine_ = std::make_unique<eng::Engine>(seed);
  // The 3-D world that bodies fall in and touches cast their rays into.
  engine_->AddService<eng::PhysicsWorld>();
  // The game keeps its log quiet (--log lets it speak) from before the set-up,
  // whose info lines (the GL version) are no news for a player; a set-up that
  // fails still says why.
  eng::Log::SetOutputEnabled(false);
  eng::Log::Info(std::string("Language: ") + Define::LanguageCode());
  const std::size_t linesBefore = eng::Log::Lines().size();
  if (!InstallInput(*engine_, options, script, seed, recorder_) || !InstallRenderer(*engine_, options) ||
      !InstallAudio(*engine_, options)) {
    const auto& lines = eng::Log::Lines();
    for (std::size_t i = std::min(linesBefore, lines.size()); i < lines.size(); ++i)
      if (lines[i].level != eng::LogLevel::Info) eng::Log::Echo(lines[i]);
    return;
  }
  botPlays_ = options.autoplay;
  if (options.autoplay) {
    bot::PlayerModel model;
    if (options.botReaction >= 0.0f) model.reactionMedian = options.botReaction;
    bot::CutFoodEye eye;
    if (options.botAim >= 0.0f) eye.judgeSpread = options.botAim;
    InstallAutoPlayer(*engine_, options.games, options.bot == "perfect" ? bot::BotPlay::Perfect : bot::BotPlay::Player,
                      BotGamesOf(options.botGames), model, eye, enoughGames_);
  }
  engine_->AddService<HostPause>();
  engine_->AddService<SaveAtFrameEnd>(*this);
  content::RegisterAll(*engine_);
  engine_->LoadScene(content::kBootScene);
  ok_ = true;
}

void GameRun::SetHostVisible(bool visible) {
  // The bot cannot tap through the pause screen: a watched bot run plays on.
  if (botPlays_) return;
  // A recorded run hears of it through the recording, as its replay will.
  if (recorder_) {
    recorder_->NoteWindow(visible ? eng::input::WindowChange::Shown : eng::input::WindowChange::Hidden);
    return;
  }
  if (auto* pause = HostPause::Of(*engine_)) pause->SetHostVisible(*engine_, visible);
}

void GameRun::SaveFrame() {
  const bool saved = store_.FlushPendingSave();
  // Until a save holds the games they report, their events wait (a store kept
  // to memory never writes, so its events go out as they come).
  if (saved || store_.KeepsToMemory()) analytics_->WriteHeld();
}

void GameRun::PrintHeadlessSummary(int frames, int stopSignal) {
  SaveFrame();
  std::printf("pencatch: headless run over after %d frames (%.1f s of game time)\n", frames,
              static_cast<double>(static_cast<float>(frames) * kHeadlessFrame));
  if (stopSignal != 0)
    std::printf("stopped by %s at the end of frame %d: a game in progress is abandoned, unscored\n",
                SignalName(stopSignal), frames);
  summary_->Print(ReadBackSave(store_));
}

int GameRun::Finish() {
  FinishRender(*engine_);
  return FinishAudio(*engine_) ? kExitDone : kExitFailure;
}

GameRun::~GameRun() {
  recorder_ = nullptr;
  engine_.reset();
  // What the scene's tear-down saved.
  SaveFrame();
  CloseRenderWindow();
  eng::device::Device::Use(nullptr);
  eng::analytics::Analytics::SetSink(nullptr);
  eng::prefs::PlayerPrefs::SetStore(nullptr);
}
