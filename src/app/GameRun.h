#pragma once
// One run of the game and everything it owns: the preference store and the
// analytics file with the run's summary in front of it (installed as the
// process's current ones), the headless device of a headless run, the engine
// with its input, render and audio services, and the boot scene loaded. Held
// on the heap so that a host whose loop outlives the caller (the browser's
// frame callback) can keep it.
#include <filesystem>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/RunSummary.h"
#include "platform/analytics/Analytics.h"
#include "platform/device/HeadlessDevice.h"
#include "platform/engine/Engine.h"
#include "platform/input/RecordingTouchSource.h"
#include "platform/input/TouchScript.h"
#include "platform/prefs/PreferenceStore.h"

class GameRun {
 public:
  // `script`: the run's touch script, already read (nullptr: none).
  explicit GameRun(const AppOptions& options, const eng::input::TouchScript* script = nullptr);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  // The host's window (the browser's page) went away or came back: the game
  // pauses at once and goes on only on the player's tap. Every host calls this.
  void SetHostVisible(bool visible);

  // A recorded run steps a fixed 1/60 s a frame, so that its replay matches.
  bool fixedStep() const { return recorder_ != nullptr; }
  // What a run recorded in memory played so far, as a whole touch script
  // (empty when it is not recorded so).
  std::string ReplayScript() const { return recorder_ ? recorder_->Script() : std::string(); }

  // False when a service could not start (the program then exits non-zero).
  bool ok() const { return ok_; }
  eng::Engine& engine() { return *engine_; }
  // True once the bot has played the games that --games asked for.
  bool enoughGames() const { return *enoughGames_; }
  // After a headless run of `frames` frames: what happened, since nothing was
  // drawn (the frames, the games and their counts, what the save file holds).
  // `stopSignal`: the signal that stopped the run at the end of its last frame (0: none).
  void PrintHeadlessSummary(int frames, int stopSignal = 0);
  // Writes what waits to be saved, then the analytics events of the games that
  // save holds: the running game does it at the end of every frame.
  void SaveFrame();
  // At the end of the run: tells of screenshots never reached and finishes
  // what the audio writes; the exit code (kExitDone or kExitFailure).
  int Finish();

 private:
  std::filesystem::path dataDir_;
  eng::prefs::PreferenceStore store_;
  std::unique_ptr<eng::analytics::JsonLinesSink> analytics_;
  std::unique_ptr<RunSummary> summary_;
  eng::device::HeadlessDevice headlessDevice_;
  std::shared_ptr<bool> enoughGames_ = std::make_shared<bool>(false);
  std::unique_ptr<eng::Engine> engine_;
  bool ok_ = false;
  bool botPlays_ = false;
  eng::input::RecordingTouchSource* recorder_ = nullptr;  // owned by the input service
};
