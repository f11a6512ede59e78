#pragma once
// The whole game as the program builds it (the pen-catch fixture's set-up),
// entered into the cut-food screen from the title; swipes are played through
// the engine's input as a player's drags.
#include "../pencatch/GameFixture.h"
#include "cutfood/CutFoodGameManager.h"
#include "cutfood/CutFoodPlayer.h"
#include "cutfood/CutFoodPlayerManager.h"
#include "cutfood/CutFoodTargetManager.h"
#include "cutfood/CutFoodUiManager.h"
#include "cutfood/ResultManager.h"
#include "diagnostics/bot/CutFoodBot.h"
#include "dialogs/DM.h"
#include "screens/Scene_CutFood.h"

class CutFoodGameFixture : public GameFixture {
 protected:
  using GameFixture::Tap;

  // From the title into the cut-food screen, until the first guest has arrived.
  bool EnterCutFood() {
    auto* title = engine.FindObjectOfType<TitleScript>();
    if (!title) return false;
    title->ClickCutFoodButton();
    RunUntilNoFade();
    return SceneManager::Instance()->CheckNowScene(SceneType::CUT_FOOD) && WaitForKnife();
  }
  // The back key during a game asks first; this answers "Quit".
  void QuitCutFood() {
    PressBack();
    Run(2);
    if (auto* dm = DM::Instance(); dm && dm->IsOpen()) {
      Run(40);  // the dialog grows in
      dm->ClickButton(0);
      Run(40);  // and closes before it acts
    }
    RunUntilNoFade();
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
  eng::prefs::PreferenceStore Disk() {
    eng::prefs::PreferenceStore disk = eng::prefs::PreferenceStore::InFolder(dir);
    disk.Load();
    return disk;
  }
};
