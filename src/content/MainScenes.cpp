// The boot scene, the main scene with its long-lived managers, and the game
// screen template with the title, the pen-catch managers and the result screen.
#include "content/Content.h"
#include "content/PenCatchTemplates.h"
#include "input/TouchHelper.h"
#include "input/TouchManager.h"
#include "platform/engine/Camera.h"
#include "content/TextLabel.h"
#include "frame/Scene_Loading.h"
#include "frame/Scene_MainGame.h"
#include "frame/TitleScript.h"
#include "audio/AudioManager.h"
#include "content/ColorHolder.h"
#include "frame/scene/LoadingManager.h"
#include "frame/scene/SceneManager.h"
#include "pencatch/PenCatchGameManager.h"
#include "pencatch/PenCatchPlayer.h"
#include "pencatch/PenCatchPlayerManager.h"
#include "pencatch/PenCatchResultManager.h"
#include "pencatch/PenCatchUiManager.h"
#include "platform/engine/Engine.h"

namespace content {
namespace {

void BuildBootScene() {
  eng::Engine& e = eng::Engine::Current();
  e.CreateObject("Loading").AddComponent<Scene_Loading>();
}

void BuildMainScene() {
  eng::Engine& e = eng::Engine::Current();
  auto& managers = e.CreateObject("SceneManager");
  auto& scenes = managers.AddComponent<SceneManager>();
  scenes.START_SCENE = SceneType::MAIN_GAME;

  // The fade: a full-screen cover and the loading picture, over everything.
  auto& fadeCanvas = e.CreateObject("FadeCanvas");
  auto& loadingObj = e.CreateObject("Loading", &fadeCanvas);
  auto& loading = loadingObj.AddComponent<LoadingManager>();
  auto& cover = e.CreateObject("FadeCover", &loadingObj);
  auto& coverColor = cover.AddComponent<ColorHolder>();
  coverColor.SetColor({0.08f, 0.09f, 0.16f, 0.0f});
  cover.SetActive(false);
  auto& picture = e.CreateObject("LoadingPicture", &loadingObj);
  picture.SetActive(false);
  loading.FADE_TIME = 0.3f;
  loading.mFadeObject = cover.SelfRef();
  loading.mFade = coverColor.InterfaceRef<eng::ColorTarget>();
  loading.mLoading = picture.SelfRef();
  scenes.mLoadingManager = loading.SelfRef<LoadingManager>();
  scenes.mFadeCanvas = fadeCanvas.SelfRef();

  e.CreateObject("AudioManager").AddComponent<AudioManager>();
  auto& touch = e.CreateObject("TouchManager");
  touch.AddComponent<TouchManager>();
  touch.AddComponent<TouchHelper>();
}

void BuildMainGameScreen(eng::GameObject& root) {
  eng::Engine& e = eng::Engine::Current();
  auto& driver = root.AddComponent<Scene_MainGame>();
  root.AddComponent<PenCatchGameManager>();
  auto& players = root.AddComponent<PenCatchPlayerManager>();

  // The 3-D game: the camera looks along +z; the hand and the pens' anchor
  // hang under it, so the title can hide them all at once.
  auto& camera = e.CreateObject("GameCamera", &root);
  camera.SetTag("MainCamera");
  auto& cam = camera.AddComponent<eng::Camera>();
  cam.fieldOfView = 60.0f;
  cam.nearClipPlane = 0.3f;
  cam.farClipPlane = 100.0f;
  cam.backgroundColor = {0.98f, 0.93f, 0.84f, 1.0f};
  auto& penAnchor = e.CreateObject("PenAnchor", &camera);
  penAnchor.transform().SetLocalPosition(players.PLAYER_LOCALPOS +
                                         glm::vec3(0.0f, PenCatchPlayer::PENCIL_DROPHIGHT - PenCatchPlayer::PEN_LOCAL_HEIGHT, 0.0f));
  players.playerTemplate = eng::Resources::LoadTemplate(kHandTemplate);
  players.playerAnchor = root.SelfRef();
  players.playerCamera = camera.SelfRef();
  players.createPenAnchor = penAnchor.SelfRef();
  for (int kind = 0; kind < PenCatchPlayerManager::PEN_KINDS; ++kind)
    players.pens.push_back(eng::Resources::LoadTemplate(PenTemplateName(kind)));

  // Title.
  auto& titleObj = e.CreateObject("Title", &root);
  auto& title = titleObj.AddComponent<TitleScript>();
  auto& titleRoot = e.CreateObject("TitleRoot", &titleObj);
  e.CreateObject("PlayButton", &titleRoot);
  e.CreateObject("SkinButton", &titleRoot);
  e.CreateObject("OptionButton", &titleRoot);
  title.rootObj = titleRoot.SelfRef();
  title.camera = camera.SelfRef();
  driver.title = title.SelfRef<TitleScript>();

  // Count display during play.
  auto& uiObj = e.CreateObject("PenCatchUI", &root);
  auto& ui = uiObj.AddComponent<PenCatchUiManager>();
  auto& scoreText = e.CreateObject("ScoreText", &uiObj).AddComponent<TextLabel>();
  ui.scoreText = scoreText.InterfaceRef<eng::TextTarget>();
  title.penCatchUIManager = uiObj.SelfRef();

  // Result screen.
  auto& resultObj = e.CreateObject("Result", &root);
  auto& result = resultObj.AddComponent<PenCatchResultManager>();
  auto& resultRoot = e.CreateObject("ResultRoot", &resultObj);
  auto& resultText = e.CreateObject("ResultScoreText", &resultRoot).AddComponent<TextLabel>();
  e.CreateObject("NextButton", &resultRoot);
  result.resultScoreText = resultText.InterfaceRef<eng::TextTarget>();
  result.rootObj = resultRoot.SelfRef();
  result.title = title.SelfRef<TitleScript>();

  auto& skin = e.CreateObject("SkinSelectScene", &root);
  skin.SetActive(false);
}

}  // namespace

void RegisterAll() {
  RegisterPenCatchTemplates();
  eng::Resources::RegisterScene(kBootScene, BuildBootScene);
  eng::Resources::RegisterScene("Scene_Main", BuildMainScene);
  eng::Resources::RegisterTemplate("Scene_MainGame", BuildMainGameScreen);
}

}  // namespace content
