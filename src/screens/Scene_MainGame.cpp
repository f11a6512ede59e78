/*
 * Sets up the pen-catch screen, then passes each frame on to its managers. Start registers the
 * layer's close callback, runs the managers' Init and shows or hides the title by the selected
 * mode. Update runs the game manager before the player manager.
 */
#include "screens/Scene_MainGame.h"

#include "screens/TitleScript.h"
#include "frame/scene/SceneManager.h"
#include "pencatch/PenCatchGameManager.h"
#include "pencatch/PenCatchPlayerManager.h"
#include "pencatch/PenCatchResultManager.h"
#include "pencatch/PenCatchUiManager.h"
#include "save/GameSaveData.h"

void Scene_MainGame::Start() {
  OpenLayer();
  if (auto* player = PenCatchPlayerManager::Instance()) player->Init();
  if (auto* ui = PenCatchUiManager::Instance()) ui->Init();
  if (auto* result = PenCatchResultManager::Instance()) result->Init();
  if (auto* t = title.Get()) {
    // Scene_CutFood selects TITLE before coming back to this scene, so the title shows again.
    if (GameSaveData::CheckSelectMainGameMode(GameSaveData::MainGameMode::TITLE))
      t->Show();
    else
      t->Hide();
  }
}

void Scene_MainGame::Update() {
  if (auto* game = PenCatchGameManager::Instance()) game->UpdateMethod();
  if (auto* player = PenCatchPlayerManager::Instance()) player->UpdateMethod();
}

void Scene_MainGame::OpenLayer() {
  if (auto* scenes = SceneManager::Instance())
    scenes->AddNowLayerCloseCallBack(LayerClose::Bind<&Scene_MainGame::LayerEnd>(this, "LayerEnd"));
}

void Scene_MainGame::LayerEnd(LayerCloseType /*_closeType*/) {}
