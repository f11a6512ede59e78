/*
 * Switches the title's objects on and off and sends each button to its game, screen or dialog.
 * Show and Hide frame a pen-catch game, while HideTitle and ShowTitle frame a visit to the skin
 * screen and also switch the hand and pens. Show must have run before the Skin button can work,
 * since it finds the skin screen.
 */
#include "screens/TitleScript.h"

#include <string>

#include "audio/AudioManager.h"
#include "core/DebugManager.h"
#include "frame/scene/SceneManager.h"
#include "pencatch/PenCatchGameManager.h"
#include "pencatch/PenCatchPlayer.h"
#include "pencatch/PenCatchPlayerManager.h"
#include "pencatch/PenCatchUiManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "frame/scene/SceneManager.h"
#include "save/GameSaveData.h"
#include "skins/SkinListManager.h"
#include "skins/SkinSelectScene.h"
#include "dialogs/OptionButton.h"
#include "core/SetActive.h"

namespace {
void PlayButtonSound() {
  if (auto* audio = AudioManager::Instance()) audio->SePlay(SE_INDEX::BUTTON_COMMON);
}
void SetChildrenActive(const eng::Ref<eng::GameObject>& obj, bool active) {
  if (auto* o = obj.Get())
    for (std::size_t i = 0; i < o->childCount(); ++i) o->GetChild(i)->SetActive(active);
}
}  // namespace

void TitleScript::Show() {
  SetActive(rootObj, true);
  SetActive(debugButton, DebugManager::IsDebug());
  eng::GameObject* skin = engine().FindIncludingInactive("SkinSelectScene");
  SkinSelectScene* screen = skin ? skin->GetComponent<SkinSelectScene>() : nullptr;
  // When the object or its component is missing the reference is emptied, and ClickSkinButton then
  // logs an error and keeps the title up.
  skinSelectScene = screen ? screen->SelfRef<SkinSelectScene>() : eng::Ref<SkinSelectScene>();
  SetActive(penCatchUIManager, false);
  RefreshSkinBadge();
  if (auto* audio = AudioManager::Instance()) audio->PlayScreenBgm(BGM_INDEX::MENU);
}

void TitleScript::RefreshSkinBadge() {
  const SkinListManager* list = SkinListManager::Instance();
  // With no skin list there is no badge.
  SetActive(skinBadge, list && list->HasNewSkinBadge());
}

void TitleScript::Hide() { SetActive(rootObj, false); }

void TitleScript::ClickPlayButton() {
  const std::string level = std::to_string(GameSaveData::GetHighLevel());
  eng::Log::Info("スタート:Level_" + level);
  eng::analytics::Analytics::Current().GameStarted("Stage_" + level);
  PlayButtonSound();
  // Hide rather than HideTitle: the camera's children stay active, as the hand and pens are needed
  // for the game.
  Hide();
  if (auto* game = PenCatchGameManager::Instance()) game->GameStart();
  if (auto* ui = PenCatchUiManager::Instance()) ui->ScoreUiUpdate();
  // While the mode stays MAIN, Scene_MainGame::Start hides the title when it runs.
  GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::MAIN);
  SetActive(penCatchUIManager, true);
  if (auto* audio = AudioManager::Instance()) audio->PlayScreenBgm(BGM_INDEX::BGM_PEN_MAIN);
}

// The option dialog opens over the title (its opener plays the click).
void TitleScript::ClickOptionButton() {
  if (auto* opener = optionButton.Get()) opener->OpenDialog();
}

// Without a skin screen to show, the title stays (hiding it would leave the
// player nowhere).
void TitleScript::ClickSkinButton() {
  PlayButtonSound();
  SkinSelectScene* screen = skinSelectScene.Get();
  if (!screen) {
    eng::Log::Error("TitleScript: no skin-select screen");
    return;
  }
  screen->Show();
  HideTitle();
}

void TitleScript::ClickCutFoodButton() {
  eng::Log::Info("スタート:CutFood");
  eng::analytics::Analytics::Current().GameStarted("CutFood");
  PlayButtonSound();
  if (auto* scenes = SceneManager::Instance()) scenes->NextScene(SceneType::CUT_FOOD, FADE_TYPE::OUT);
}

void TitleScript::ClickDebugButton() {
  // The button is already hidden outside debug mode; this check also stops a call that reaches the
  // handler some other way.
  if (!DebugManager::IsDebug()) return;
  PlayButtonSound();
  if (auto* scenes = SceneManager::Instance()) scenes->NextScene(SceneType::PLAYGROUND);
}

void TitleScript::HideTitle() {
  SetActive(rootObj, false);
  SetActive(penCatchUIManager, false);
  // The camera object itself is left as it is; its direct children alone are switched off, and
  // ShowTitle switches them on again.
  SetChildrenActive(camera, false);
}

// Brings back what HideTitle took away, except the count display, which waits for ClickPlayButton.
// Unlike Show, it starts no music and keeps the skin screen found earlier.
void TitleScript::ShowTitle() {
  SetActive(rootObj, true);
  SetActive(debugButton, DebugManager::IsDebug());
  SetActive(penCatchUIManager, false);
  SetChildrenActive(camera, true);
  RefreshSkinBadge();
  // The hand wears the skin picked on the skin screen.
  if (auto* players = PenCatchPlayerManager::Instance())
    if (PenCatchPlayer* hand = players->GetPlayer()) hand->SkinSetting();
}
