/*
 * Boots a game for each test and lets its time pass only when a helper steps the engine, one
 * sixtieth of a second per frame, so waits are counted in frames. The store, the analytics sink
 * and the scripted touch source are in place before the boot scene loads, and set-up goes on until
 * no fade is running. Input helpers write a script for the coming frame, which must then be
 * stepped before the touch has any effect. Hand() and Game() look up the current instance at each
 * call, so they stay right after a scene change replaces the screen.
 */
#pragma once
// The whole game as the program builds it, headless, on a fresh save folder,
// with touches played through the engine's input like a player's.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/AudioSetup.h"
#include "app/InputSetup.h"
#include "app/RenderSetup.h"
#include "content/Content.h"
#include "screens/TitleScript.h"
#include "core/StateBaseClass.h"
#include "frame/scene/SceneManager.h"
#include "pencatch/PenCatchGameManager.h"
#include "pencatch/PenCatchPlayer.h"
#include "pencatch/PenCatchPlayerManager.h"
#include "pencatch/PenCatchResultManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/audio/AudioService.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TextTarget.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedTouchSource.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/tween/TweenService.h"
#include "save/GameSaveData.h"

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("pencatch-game-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
           std::to_string(static_cast<long>(getpid())));
    std::filesystem::remove_all(dir);
    // A parameterised test's name contains a slash, which makes this path two folders deep, so the
    // parent has to be created as well.
    std::filesystem::create_directories(dir);
    store = eng::prefs::PreferenceStore::InFolder(dir);
    // The store and the sink are handed over as pointers to members of this fixture. TearDown must
    // clear both before the fixture is destroyed.
    eng::prefs::PlayerPrefs::SetStore(&store);
    eng::analytics::Analytics::SetSink(&events);
    GameSaveData::ResetProcessState();
    StateBaseClass::SetPauseFlg(PAUSE_LEVEL::NONE);

    // The program's own headless set-up, with touches from a script we write as we go.
    AppOptions options;
    options.headless = true;
    engine.AddService<eng::PhysicsWorld>();
    // A failure here leaves SetUp at once; googletest then skips the test body but still runs
    // TearDown.
    ASSERT_TRUE(InstallInput(engine, options) && InstallRenderer(engine, options) && InstallAudio(engine, options));
    auto source = std::make_unique<eng::input::ScriptedTouchSource>();
    // The plain pointer is taken before the move, because the input service owns the source
    // afterwards.
    touches = source.get();
    eng::input::Input::Of(engine)->SetSource(std::move(source));
    content::RegisterAll(engine);
    engine.LoadScene(content::kBootScene);
    RunUntilNoFade();
  }
  void TearDown() override {
    eng::analytics::Analytics::SetSink(nullptr);
    eng::prefs::PlayerPrefs::SetStore(nullptr);
    StateBaseClass::SetPauseFlg(PAUSE_LEVEL::NONE);
    eng::Log::SetOutputEnabled(true);
    std::filesystem::remove_all(dir);
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60.0f);
  }
  // Adding a half rounds to the nearest frame instead of cutting off: 1.0 s gives 60.5, so 60
  // frames.
  void RunSeconds(float s) { Run(static_cast<int>(s * 60.0f + 0.5f)); }
  // Steps until the condition holds; the frames it took, or -1 after the limit.
  template <class F>
  int RunUntil(F&& condition, int limit = 1200) {
    // The condition is looked at only after a step. At least one frame passes even when it already
    // holds, and success is never 0, which is why callers test for more than 0.
    for (int i = 1; i <= limit; ++i) {
      engine.Step(1.0f / 60.0f);
      if (condition()) return i;
    }
    return -1;
  }
  void RunUntilNoFade() {
    RunUntil([&] { return SceneManager::Instance() && !SceneManager::Instance()->GetFadeFlg(); });
  }

  // A tap of finger 0 that goes down in the next frame.
  void TapNextFrame(glm::vec2 where = {375.0f, 667.0f}) {
    eng::input::TouchScript script;
    script.Tap(engine.clock().frameCount() + 1, 0, where);
    touches->SetScript(script);
  }
  void Tap() {
    TapNextFrame();
    Run(1);
  }
  void PressBack() {
    eng::input::TouchScript script;
    script.Back(engine.clock().frameCount() + 1);
    touches->SetScript(script);
    Run(1);
  }

  PenCatchPlayer* Hand() {
    auto* m = PenCatchPlayerManager::Instance();
    return m ? m->GetPlayer() : nullptr;
  }
  PenCatchGameManager* Game() { return PenCatchGameManager::Instance(); }
  // Calls the button's handler directly, without a touch, so the title screen must exist.
  void Play() { engine.FindObjectOfType<TitleScript>()->ClickPlayButton(); }
  // Waits for the pen in play to be released, then for it to be inside the hand.
  bool RunUntilPenInZone() {
    // Both waits also have to end well: the second one stops early when the game is over, and the
    // last isStay tells a pen in the hand from a lost game. Its limit of 240 frames is four
    // seconds.
    return RunUntil([&] { return Hand() && Hand()->droped; }) > 0 &&
           RunUntil([&] { return Hand()->isStay || Game()->IsGameEnd(); }, 240) > 0 && Hand()->isStay;
  }
  // Plays one catch and waits for the next pen.
  bool CatchOne() {
    const int before = Game()->Score();
    if (!RunUntilPenInZone()) return false;
    Tap();
    // The tap alone proves nothing, so this waits for the count to go up by exactly one, say from
    // 1 to 2. A game that ends first returns false without running to the limit.
    return RunUntil([&] { return Game()->Score() == before + 1 || Game()->IsGameEnd(); }) > 0 &&
           Game()->Score() == before + 1;
  }

  std::string Shown(const char* objectName) {
    eng::GameObject* o = engine.FindIncludingInactive(objectName);
    if (!o) return "<none>";
    // Reads the first component that holds text, even on a hidden object. A missing object and one
    // without text give the same answer.
    for (const auto& c : o->components())
      if (auto* text = dynamic_cast<eng::TextTarget*>(c.get())) return text->GetText();
    return "<none>";
  }
  bool Active(const char* objectName) {
    eng::GameObject* o = engine.FindIncludingInactive(objectName);
    return o && o->activeInHierarchy();
  }
  int Saved(const char* key) {
    // A second store opened on the same folder sees what has reached the disk, not what the game
    // still holds in memory. A missing key reads as -1.
    eng::prefs::PreferenceStore disk = eng::prefs::PreferenceStore::InFolder(dir);
    disk.Load();
    return disk.GetInt(key, -1);
  }

  std::filesystem::path dir;
  eng::prefs::PreferenceStore store;
  eng::analytics::RecordingSink events;
  eng::Engine engine{11};
  eng::input::ScriptedTouchSource* touches = nullptr;
};
