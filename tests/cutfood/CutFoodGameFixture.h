#pragma once
// The whole game as the program builds it, headless, on a fresh save folder,
// entered into the cut-food screen from the title; swipes are played through
// the engine's input as a player's drags.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/AudioSetup.h"
#include "app/InputSetup.h"
#include "app/RenderSetup.h"
#include "content/Content.h"
#include "cutfood/CutFoodGameManager.h"
#include "cutfood/CutFoodPlayer.h"
#include "cutfood/CutFoodPlayerManager.h"
#include "cutfood/CutFoodTargetManager.h"
#include "cutfood/CutFoodUiManager.h"
#include "cutfood/ResultManager.h"
#include "diagnostics/bot/CutFoodBot.h"
#include "frame/Scene_CutFood.h"
#include "frame/TitleScript.h"
#include "frame/base/StateBaseClass.h"
#include "frame/scene/SceneManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/TextTarget.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedTouchSource.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "save/GameSaveData.h"

class CutFoodGameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("cutfood-game-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
           std::to_string(static_cast<long>(getpid())));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    store = eng::prefs::PreferenceStore::InFolder(dir);
    eng::prefs::PlayerPrefs::SetStore(&store);
    eng::analytics::Analytics::SetSink(&events);
    GameSaveData::ResetProcessState();
    StateBaseClass::SetPauseFlg(PAUSE_LEVEL::NONE);
    AppOptions options;
    options.headless = true;
    ASSERT_TRUE(InstallInput(engine, options) && InstallRenderer(engine, options) && InstallAudio(engine, options));
    auto source = std::make_unique<eng::input::ScriptedTouchSource>();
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
  void RunSeconds(float s) { Run(static_cast<int>(s * 60.0f + 0.5f)); }
  template <class F>
  int RunUntil(F&& condition, int limit = 1200) {
    for (int i = 1; i <= limit; ++i) {
      engine.Step(1.0f / 60.0f);
      if (condition()) return i;
    }
    return -1;
  }
  void RunUntilNoFade() {
    RunUntil([&] { return SceneManager::Instance() && !SceneManager::Instance()->GetFadeFlg(); });
  }

  // From the title into the cut-food screen, until the first guest has arrived.
  bool EnterCutFood() {
    auto* title = engine.FindObjectOfType<TitleScript>();
    if (!title) return false;
    title->ClickCutFoodButton();
    RunUntilNoFade();
    return SceneManager::Instance()->CheckNowScene(SceneType::CUT_FOOD) && WaitForKnife();
  }
  CutFoodPlayer* Knife() {
    auto* players = CutFoodPlayerManager::Live();
    return players ? players->GetPlayer(0) : nullptr;
  }
  CutFoodGameManager* Game() { return engine.FindObjectOfType<CutFoodGameManager>(); }
  CutFoodTargetManager* Targets() { return CutFoodTargetManager::Live(); }
  CutFoodPlayerManager* Players() { return CutFoodPlayerManager::Live(); }
  bool KnifeReady() {
    CutFoodPlayer* k = Knife();
    return k && !k->IsCtrlWait && k->CheckControlState(CutFoodPlayer::ControlState::Control);
  }
  bool WaitForKnife(int limit = 900) { return RunUntil([&] { return KnifeReady(); }, limit) > 0 || KnifeReady(); }

  // A drag of finger 0 in screen pixels that starts next frame; returns after the lift.
  void Swipe(glm::vec2 from, glm::vec2 to, int frames = 10) {
    eng::input::TouchScript script;
    script.Drag(engine.clock().frameCount() + 1, 0, from, to, frames);
    touches->SetScript(script);
    Run(frames + 2);
  }
  void Tap(glm::vec2 where) {
    eng::input::TouchScript script;
    script.Tap(engine.clock().frameCount() + 1, 0, where);
    touches->SetScript(script);
    Run(2);
  }
  void PressBack() {
    eng::input::TouchScript script;
    script.Back(engine.clock().frameCount() + 1);
    touches->SetScript(script);
    Run(1);
  }
  // A swipe down the screen through `food` leaving `share` on the left.
  bool SwipeShare(const eng::GameObject& food, float share) {
    float x = 0.0f, yLow = 0.0f, yHigh = 0.0f;
    if (!bot::CutFoodBot::AimAt(food, share, x, yLow, yHigh)) return false;
    Swipe({x, yHigh + 60.0f}, {x, yLow - 60.0f});
    return true;
  }
  eng::GameObject* Food() {
    auto* t = Targets();
    if (!t) return nullptr;
    const auto all = t->GetAllSliceObjects();
    return all.empty() ? nullptr : all[0];
  }
  bool Active(const char* objectName) {
    eng::GameObject* o = engine.FindIncludingInactive(objectName);
    return o && o->activeInHierarchy();
  }
  std::string Shown(const char* objectName) {
    eng::GameObject* o = engine.FindIncludingInactive(objectName);
    if (!o) return "<none>";
    for (const auto& c : o->components())
      if (auto* text = dynamic_cast<eng::TextTarget*>(c.get())) return text->GetText();
    return "<none>";
  }
  eng::prefs::PreferenceStore Disk() {
    eng::prefs::PreferenceStore disk = eng::prefs::PreferenceStore::InFolder(dir);
    disk.Load();
    return disk;
  }

  std::filesystem::path dir;
  eng::prefs::PreferenceStore store;
  eng::analytics::RecordingSink events;
  eng::Engine engine{11};
  eng::input::ScriptedTouchSource* touches = nullptr;
};
