#pragma once
// One run of the game and everything it owns: the preference store and the
// analytics sink (installed as the process's current ones), the engine with
// its input, render and audio services, and the boot scene loaded. Held on
// the heap so that a host whose loop outlives the caller (the browser's
// frame callback) can keep it.
#include <filesystem>
#include <memory>

#include "app/AppOptions.h"
#include "platform/analytics/Analytics.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"

class GameRun {
 public:
  explicit GameRun(const AppOptions& options);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  // False when a service could not start (the program then exits non-zero).
  bool ok() const { return ok_; }
  eng::Engine& engine() { return *engine_; }
  // True once the bot has played the games that --games asked for.
  bool enoughGames() const { return *enoughGames_; }
  // At the end of the run: tells of screenshots never reached and finishes
  // what the audio writes; the exit code (kExitDone or kExitFailure).
  int Finish();

 private:
  std::filesystem::path dataDir_;
  eng::prefs::PreferenceStore store_;
  std::unique_ptr<eng::analytics::JsonLinesSink> analytics_;
  std::shared_ptr<bool> enoughGames_ = std::make_shared<bool>(false);
  std::unique_ptr<eng::Engine> engine_;
  bool ok_ = false;
};
