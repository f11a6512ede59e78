#include "screens/Scene_CutFood.h"

#include "audio/AudioManager.h"
#include "cutfood/CutFoodControllerManager.h"
#include "cutfood/CutFoodGameManager.h"
#include "cutfood/CutFoodPlayer.h"
#include "cutfood/CutFoodPlayerManager.h"
#include "cutfood/CutFoodUiManager.h"
#include "cutfood/ResultManager.h"
#include "frame/scene/SceneManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "save/GameSaveData.h"
#include "dialogs/DM.h"

void Scene_CutFood::Start() {
  OpenLayer();
  // The game manager first (it makes the per-guest records), then the HUD
  // (it reads the guest count), then the guests (first food, first guests).
  if (auto* game = CutFoodGameManager::Instance()) game->Init();
  if (auto* ui = CutFoodUiManager::Instance()) {
    ui->Init();
    ui->ShowUpgradeButton();
  }
  if (auto* players = CutFoodPlayerManager::Instance()) {
    players->Init();
    // The clock's end waits for a cut in progress: it is graded and banked first.
    if (auto* game = CutFoodGameManager::Instance()) {
      eng::Ref<CutFoodPlayerManager> ref = players->SelfRef<CutFoodPlayerManager>();
      game->isPlayerCutting = [ref](int no) {
        const CutFoodPlayerManager* m = ref.Get();
        return m && m->IsCutInProgress(no);
      };
    }
  }
  if (auto* controller = CutFoodControllerManager::Instance()) controller->Init();
  if (auto* audio = AudioManager::Instance()) audio->PlayScreenBgm(BGM_INDEX::MAIN_GAME);
  ++gamesStarted;
  eng::Log::Info("CutFood start: guests " + std::to_string(CutFoodGameManager::Instance() ? CutFoodGameManager::Instance()->GuestNum : 0));
}

void Scene_CutFood::Update() {
  auto* game = CutFoodGameManager::Instance();
  auto* players = CutFoodPlayerManager::Instance();
  auto* ui = CutFoodUiManager::Instance();
  if (!game || !players) return;
  game->UpdateMethod();
  if (game->IsGameStart() && !playersStarted) {
    playersStarted = true;
    players->GameStart();
  }
  if (!askingToQuit) players->UpdateMethod();
  if (ui) ui->UpdateMethod();
  // The hint shows on the first request of a player who has never swiped.
  if (!tutorialShown && ui) {
    if (auto* p = players->GetPlayer(0); p && p->CheckControlState(CutFoodPlayer::ControlState::Control)) {
      tutorialShown = true;
      if (!GameSaveData::IsPlayedTutorial()) ui->ShowTutorial();
    }
  }
  RunClock();
  if (ui) ui->UpdateTimeGauge();
  if (game->IsGameEnd() && !pointsBanked) BankPoints();
  if (pointsBanked && !hudCleared && ui)
    if (auto* result = ResultManager::Instance(); result && result->rootObj && result->rootObj->activeInHierarchy()) {
      hudCleared = true;
      ui->HideGameHud();
    }
}

// The remaining time runs down only while the knife may cut: not while a
// guest walks, nor while a cut is served and graded.
void Scene_CutFood::RunClock() {
  auto* game = CutFoodGameManager::Instance();
  auto* players = CutFoodPlayerManager::Instance();
  if (!game || !players || !game->IsGameStart() || game->IsGameEnd() || askingToQuit) return;
  CutFoodPlayer* p = players->GetPlayer(0);
  if (p && p->CheckControlState(CutFoodPlayer::ControlState::Control) && !p->IsCtrlWait)
    game->RunDownLimitTime(0, engine().clock().deltaTime());
  if (game->CheckAllTimeLimit()) game->TimeUpEnd();
}

// The points of the grading table become saved points, with the HUD's count-up.
void Scene_CutFood::BankPoints() {
  pointsBanked = true;
  ++gamesFinished;
  auto* game = CutFoodGameManager::Instance();
  const int score = game ? game->GetScore(0) : 0;
  GameSaveData::SetPrevHavePoint(GameSaveData::GetHavePoint());
  GameSaveData::AddHavePoint(score);
  eng::analytics::Analytics::Current().GameFinished(true, score, "CutFood");
  eng::Log::Info("CutFood end: score " + std::to_string(score) + " points " + std::to_string(GameSaveData::GetHavePoint()));
  if (auto* ui = CutFoodUiManager::Instance()) {
    ui->PlayAddScoreAnim();
    ui->SetUpgradePoint();
  }
}

void Scene_CutFood::OpenLayer() {
  if (auto* scenes = SceneManager::Instance())
    scenes->AddNowLayerCloseCallBack(LayerClose::Bind<&Scene_CutFood::LayerEnd>(this, "LayerEnd"));
}

// During a game the back key asks first, with the game held still; after
// the game (or before it has begun) it goes back at once.
void Scene_CutFood::LayerEnd(LayerCloseType _closeType) {
  if (_closeType != LayerCloseType::BACK_KEY) return;
  auto* game = CutFoodGameManager::Instance();
  if (!game || !game->IsGameStart() || game->IsGameEnd()) {
    BackToTitle();
    return;
  }
  AskToQuit();
}

void Scene_CutFood::AskToQuit() {
  DM* dm = DM::Instance();
  if (!dm) {
    BackToTitle();
    return;
  }
  if (dm->IsOpen()) return;
  engine().clock().SetTimeScale(0.0f);
  askingToQuit = true;
  eng::Ref<Scene_CutFood> self = SelfRef<Scene_CutFood>();
  auto quit = [self] {
    if (auto* s = self.Get()) {
      s->askingToQuit = false;
      s->engine().clock().SetTimeScale(1.0f);
      s->BackToTitle();
    }
  };
  auto keepPlaying = [self] {
    if (auto* s = self.Get()) {
      s->askingToQuit = false;
      s->engine().clock().SetTimeScale(1.0f);
    }
  };
  // The back key on the dialog presses its last button: keep playing.
  dm->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, std::string("Quit this game?\nIts points are lost."),
                  DM::PARAM_LIST::BUTTON_TEXT, DM::List({"Quit", "Continue"}), DM::PARAM_LIST::CALL_BACK,
                  DM::List({DM::Action(quit), DM::Action(keepPlaying)}), DM::PARAM_LIST::SHOW_BACK_FADE, true});
}

void Scene_CutFood::BackToTitle() {
  GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::TITLE);
  if (auto* scenes = SceneManager::Instance()) scenes->NextScene(SceneType::MAIN_GAME, FADE_TYPE::OUT);
}
