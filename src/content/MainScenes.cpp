// The boot scene; the main scene with its long-lived managers, the 2-D camera
// and the fade; and the game screen: the 3-D pen-catch game under its camera,
// the title, the count during play and the result screen.
#include "audio/AudioManager.h"
#include "content/Content.h"
#include "content/DebugScreens.h"
#include "core/DebugManager.h"
#include "core/Define.h"
#include "diagnostics/tools/ObjectStress.h"
#include "content/CutFoodArtTemplates.h"
#include "content/CutFoodTemplates.h"
#include "content/DialogTemplates.h"
#include "content/PenCatchMissLook.h"
#include "content/PenCatchTemplates.h"
#include "content/SkinScreen.h"
#include "content/UiBuilder.h"
#include "screens/Scene_Loading.h"
#include "screens/Scene_MainGame.h"
#include "screens/TitleScript.h"
#include "frame/camera/CameraFitOnResize.h"
#include "frame/camera/GlobalCameraManager.h"
#include "frame/scene/HostPause.h"
#include "frame/scene/LoadingManager.h"
#include "frame/scene/LoadingObject.h"
#include "frame/scene/SceneManager.h"
#include "input/TouchHelper.h"
#include "input/TouchManager.h"
#include "pencatch/PenCatchGameManager.h"
#include "pencatch/PenCatchPlayer.h"
#include "pencatch/PenCatchPlayerManager.h"
#include "pencatch/PenCatchResultManager.h"
#include "pencatch/PenCatchUiManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/DesignSize.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/TextMesh.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/PixelPerfectCamera.h"
#include "platform/toolkit/SlicedSprite.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/SpriteCollections.h"
#include "save/GameSaveData.h"
#include "ui/NumberSpriteManager.h"
#include "ui/SpriteController.h"
#include "ui/SpriteNumberText.h"
#include "ui/SpriteNumbers.h"
#include "dialogs/OptionButton.h"

namespace content {
namespace {

// The fade's cover and the loading picture draw over every screen.
constexpr int kCoverOrder = 1000;

void BuildBootScene() { eng::Engine::Current().CreateObject("Loading").AddComponent<Scene_Loading>(); }

void BuildUiCamera(eng::Engine& e) {
  auto& camObj = e.CreateObject("UICamera");
  camObj.transform().SetPosition({0.0f, 0.0f, -100.0f});
  auto& ppc = camObj.AddComponent<eng::render::PixelPerfectCamera>();
  ppc.SetNativeResolution(GlobalCameraManager::DESIGN_WIDTH, GlobalCameraManager::DESIGN_HEIGHT);
  eng::Camera& cam = *ppc.camera();
  cam.depth = 1.0f;
  cam.clearFlags = eng::Camera::Clear::DepthOnly;
  cam.cullingMask = eng::Layers::Mask(ui::kUiLayer);
  camObj.AddComponent<GlobalCameraManager>();
  camObj.AddComponent<CameraFitOnResize>();
}

void BuildFade(eng::Engine& e, SceneManager& scenes) {
  auto& fadeCanvas = ui::Node("FadeCanvas", nullptr);
  auto& loadingObj = ui::Node("Loading", &fadeCanvas);
  auto& loading = loadingObj.AddComponent<LoadingManager>();
  auto& cover = ui::Panel("FadeCover", &loadingObj, "white", {0.0f, 0.0f}, {2400.0f, 3200.0f}, kCoverOrder);
  cover.SetColor({ui::kInk.r, ui::kInk.g, ui::kInk.b, 0.0f});
  cover.transform().SetLocalPosition({0.0f, 0.0f, -50.0f});
  cover.gameObject().SetActive(false);
  auto& picture = ui::Picture("LoadingPicture", &loadingObj, "Loading", "loading_obj_0", {0.0f, 0.0f}, kCoverOrder + 1);
  picture.transform().SetLocalPosition({0.0f, 0.0f, -60.0f});
  auto& pictureSprite = picture.gameObject().AddComponent<SpriteController>();
  picture.gameObject().AddComponent<LoadingObject>().mSprite = pictureSprite.SelfRef<SpriteController>();
  picture.gameObject().SetActive(false);
  loading.FADE_TIME = 0.3f;
  loading.mFadeObject = cover.gameObject().SelfRef();
  loading.mFade = cover.InterfaceRef<eng::ColorTarget>();
  loading.mLoading = picture.gameObject().SelfRef();
  scenes.mLoadingManager = loading.SelfRef<LoadingManager>();
  scenes.mFadeCanvas = fadeCanvas.SelfRef();
  (void)e;
}

// The screen that covers a paused game (the window went away): the game
// dimmed under it, and what to do to go on.
void BuildPauseOverlay() {
  constexpr int kPauseOrder = kCoverOrder + 20;
  auto& root = ui::Node(HostPause::kOverlayName, nullptr);
  auto& dim = ui::Panel("PauseDim", &root, "white", {0.0f, 0.0f}, {2400.0f, 3200.0f}, kPauseOrder);
  dim.SetColor({ui::kInk.r, ui::kInk.g, ui::kInk.b, 0.72f});
  dim.transform().SetLocalPosition({0.0f, 0.0f, -70.0f});
  // Low on the screen, so the held pen and the hand stay in sight above it.
  constexpr float kCardY = -440.0f;
  auto& card = ui::Panel("PauseCard", &root, "panel_window", {0.0f, kCardY}, {560.0f, 300.0f}, kPauseOrder + 1);
  card.transform().SetLocalPosition({0.0f, kCardY, -72.0f});
  ui::Japanese(ui::Label("PauseTitle", &root, "Paused", {0.0f, kCardY + 60.0f}, 84, ui::kInk, kPauseOrder + 2), "ポーズ中")
      .transform().SetLocalPosition({0.0f, kCardY + 60.0f, -74.0f});
  ui::Japanese(ui::Label("PauseHint", &root, "Tap to continue", {0.0f, kCardY - 65.0f}, 50, ui::kCoral, kPauseOrder + 2),
               "タップでつづける")
      .transform().SetLocalPosition({0.0f, kCardY - 65.0f, -74.0f});
  root.SetActive(false);
}

void BuildMainScene() {
  eng::Engine& e = eng::Engine::Current();
  BuildUiCamera(e);
  auto& managers = e.CreateObject("SceneManager");
  auto& scenes = managers.AddComponent<SceneManager>();
  scenes.START_SCENE = SceneType::MAIN_GAME;
  BuildFade(e, scenes);
  e.CreateObject("AudioManager").AddComponent<AudioManager>();
  BuildSkinCatalogue(e);
  auto& touch = e.CreateObject("TouchManager");
  auto& touchManager = touch.AddComponent<TouchManager>();
  touch.AddComponent<TouchHelper>();
  if (auto* ui = e.Find("UICamera"))
    touchManager.pixelPerfectCamera = ui->GetComponent<eng::render::PixelPerfectCamera>()->SelfRef<eng::render::PixelPerfectCamera>();
  BuildDebugTools(e);
  BuildGeneralDialog();
  BuildToasts();
  BuildPauseOverlay();
}

constexpr const char* kNumberCharTemplate = "NumberChar";

// One character of a sprite number: the digit sprites of the Numbers collection.
void BuildNumberChar(eng::GameObject& root) {
  root.SetLayer(ui::kUiLayer);
  auto& sprite = root.AddComponent<eng::render::Sprite>();
  sprite.SetSprite(eng::render::SpriteCollections::Find("Numbers"), "0");
  sprite.sortingOrder = 5;
  root.AddComponent<SpriteController>();
}

// The best count on the title, as pens caught: five digit places, centred
// under its label.
void BuildBestCount(eng::GameObject& parent) {
  auto& holder = ui::Node("BestCount", &parent, {0.0f, -337.0f});
  auto& numbers = holder.AddComponent<SpriteNumbers>();
  auto& digits = ui::Node("BestDigits", &holder, {0.0f, 0.0f});
  constexpr float kSpace = 43.0f;
  for (int i = 0; i < 5; ++i) {
    auto& d = ui::Picture(("BestDigit" + std::to_string(i)).c_str(), &digits, "Numbers", "number_0",
                          {-kSpace * static_cast<float>(i), 0.0f});
    d.SetScale(glm::vec3(0.6f));
    numbers.arraySpriteNumber.push_back(d.SelfRef<eng::render::Sprite>());
  }
  numbers.root = digits.SelfRef();
  numbers.numberSpace = kSpace;
  numbers.center = SpriteNumbers::VERTICAL_CENTER::CENTER;
  numbers.Set(GameSaveData::GetHighPensCaught());
}

// The 3-D game: the camera looks along +z; the hand and the pens' anchor hang
// under it, so the title can hide them all at once.
eng::GameObject& BuildGameWorld(eng::Engine& e, eng::GameObject& root, PenCatchPlayerManager& players) {
  auto& camera = e.CreateObject("GameCamera", &root);
  camera.SetTag("MainCamera");
  auto& cam = camera.AddComponent<eng::Camera>();
  cam.fieldOfView = 60.0f;
  // A screen taller than the design shows more above and below, not a bigger
  // world: the 3-D keeps its place against the 2-D layer, which fits the width.
  cam.keepWidthBelowAspect = static_cast<float>(eng::kDesignWidth) / static_cast<float>(eng::kDesignHeight);
  cam.nearClipPlane = 0.3f;
  cam.farClipPlane = 100.0f;
  cam.backgroundColor = ui::kCream;
  cam.cullingMask = eng::Layers::Mask(0);

  auto& sun = e.CreateObject("Sun", &root);
  sun.transform().SetEulerAngles({35.0f, -25.0f, 0.0f});
  sun.AddComponent<eng::render::DirectionalLight>().intensity = 0.85f;

  auto& penAnchor = e.CreateObject("PenAnchor", &camera);
  penAnchor.transform().SetLocalPosition(
      players.PLAYER_LOCALPOS + glm::vec3(0.0f, PenCatchPlayer::PENCIL_DROPHIGHT - PenCatchPlayer::PEN_LOCAL_HEIGHT, 0.0f));
  players.playerTemplate = e.resources().LoadTemplate(kHandTemplate);
  players.playerAnchor = root.SelfRef();
  players.playerCamera = camera.SelfRef();
  players.createPenAnchor = penAnchor.SelfRef();
  for (int kind = 0; kind < PenCatchPlayerManager::PEN_KINDS; ++kind)
    players.pens.push_back(e.resources().LoadTemplate(PenTemplateName(kind)));
  return camera;
}

TitleScript& BuildTitle(eng::GameObject& root, eng::GameObject& camera) {
  auto& titleObj = ui::Node("Title", &root);
  auto& title = titleObj.AddComponent<TitleScript>();
  auto& titleRoot = ui::Node("TitleRoot", &titleObj);
  // The logo keeps to the top: the longest pen hangs clear below it.
  ui::Picture("TitleLogo", &titleRoot, "MainUI", ui::Face("title_logo").c_str(), {0.0f, 548.0f}).SetScale(glm::vec3(0.62f));
  // BEST over its number, both centred above Play.
  auto& best = ui::Picture("BestLabel", &titleRoot, "MainUI", ui::Face("label_best").c_str(), {0.0f, -282.0f});
  best.SetScale(glm::vec3(0.6f));
  BuildBestCount(titleRoot);
  eng::Ref<TitleScript> self = title.SelfRef<TitleScript>();
  ui::PictureButton("PlayButton", &titleRoot, ui::Face("btn_play").c_str(), {0.0f, -440.0f}, [self] {
    if (auto* t = self.Get()) t->ClickPlayButton();
  });
  // The bottom row: the skin screen and the second game, side by side in one style.
  auto& skin = ui::PictureButton("SkinButton", &titleRoot, ui::Face("btn_skin").c_str(), {-125.0f, -575.0f}, [self] {
    if (auto* t = self.Get()) t->ClickSkinButton();
  });
  skin.gameObject().transform().SetLocalScale(glm::vec3(0.95f));
  auto& badge = ui::Picture("SkinBadge", &skin.gameObject(), "MainUI", "badge_new", {95.0f, 42.0f}, 7);
  badge.gameObject().SetActive(false);
  title.skinBadge = badge.gameObject().SelfRef();
  auto& cut = ui::PictureButton("CutFoodButton", &titleRoot, "btn_cutfood_English", {125.0f, -575.0f}, [self] {
    if (auto* t = self.Get()) t->ClickCutFoodButton();
  });
  cut.gameObject().transform().SetLocalScale(glm::vec3(0.95f));
  auto& option = ui::PictureButton("OptionButton", &titleRoot, "btn_option", {300.0f, 590.0f}, [self] {
    if (auto* t = self.Get()) t->ClickOptionButton();
  });
  // Debug mode only: the way into the playground, pulsing to be seen.
  auto& debugButton = ui::PictureButton("DebugButton", &titleRoot, "btn_debug", {-300.0f, 590.0f}, [self] {
    if (auto* t = self.Get()) t->ClickDebugButton();
  });
  debugButton.gameObject().AddComponent<ObjectStress>().mSprite = {debugButton.gameObject().SelfRef()};
  debugButton.gameObject().SetActive(DebugManager::IsDebug());
  title.debugButton = debugButton.gameObject().SelfRef();
  // The option dialog is built under the screen, apart from the title, so
  // that it sits over everything the screen shows.
  auto& optionOpener = option.gameObject().AddComponent<OptionButton>();
  optionOpener.dialogTemplate = eng::Engine::Current().resources().LoadTemplate(kOptionDialogTemplate);
  optionOpener.dialogAnchor = ui::Node("DialogAnchor", &root).SelfRef();
  auto& hint = ui::Japanese(ui::Label("OptionHint", &titleRoot, "Options", {300.0f, 510.0f}, 30, ui::kInk, 6), "設定");
  optionOpener.pop_auto = hint.gameObject().SelfRef();
  title.optionButton = optionOpener.SelfRef<OptionButton>();
  title.rootObj = titleRoot.SelfRef();
  title.camera = camera.SelfRef();
  return title;
}

void BuildMainGameScreen(eng::GameObject& root) {
  eng::Engine& e = eng::Engine::Current();
  auto& driver = root.AddComponent<Scene_MainGame>();
  root.AddComponent<PenCatchGameManager>();
  auto& players = root.AddComponent<PenCatchPlayerManager>();
  eng::GameObject& camera = BuildGameWorld(e, root, players);
  TitleScript& title = BuildTitle(root, camera);
  driver.title = title.SelfRef<TitleScript>();

  // The count during play: the number of the pen in play.
  auto& counter = root.AddComponent<PenCatchUiManager>();
  auto& uiObj = ui::Node("PenCatchUI", &root);
  // "Pen 6": the number of the pen in play, so it reads as what it is.
  auto& penWord = ui::Japanese(ui::Label("CountLabel", &uiObj, "Pen", {-20.0f, 512.0f}, 72, ui::kInk, 5), "ペン");
  penWord.SetAnchor(eng::render::Anchor::MiddleRight);
  // The count in digit sprites, growing to the right of its word.
  auto& scoreObj = ui::Node("ScoreText", &uiObj, {10.0f, 520.0f});
  auto& scoreRow = scoreObj.AddComponent<NumberSpriteManager>();
  scoreRow.mFont = {eng::render::SpriteCollections::Find("Numbers")};
  scoreRow.mSpriteTemplate = eng::Engine::Current().resources().LoadTemplate(kNumberCharTemplate);
  scoreRow.mAnchorType = NumberSpriteManager::ANCHOR_TYPE::LEFT;
  scoreRow.SIZE = 1.2f;
  scoreRow.STR_SPACE = -10.0f;
  scoreRow.NUM = "0";
  scoreRow.DIGITS_NUM = 4;  // longer counts shrink to the room of four digits
  scoreRow.CREATE_FLG = true;
  auto& scoreText = scoreObj.AddComponent<SpriteNumberText>();
  scoreText.SetText("0");
  counter.scoreText = scoreText.InterfaceRef<eng::TextTarget>();
  title.penCatchUIManager = uiObj.SelfRef();
  uiObj.SetActive(false);  // shown by Play

  // The result screen: a panel over the dimmed game, drawn above the count,
  // tall enough to cover the hand.
  constexpr int kResultOrder = 40;
  auto& resultObj = ui::Node("Result", &root);
  auto& result = resultObj.AddComponent<PenCatchResultManager>();
  auto& resultRoot = ui::Node("ResultRoot", &resultObj);
  auto& dim = ui::Picture("ResultDim", &resultRoot, "MainUI", "white", {0.0f, 0.0f}, kResultOrder);
  dim.SetScale({6000.0f / 16.0f, 6000.0f / 16.0f, 1.0f});  // wider and taller than any window
  dim.SetColor({ui::kInk.r, ui::kInk.g, ui::kInk.b, 0.55f});
  ui::Panel("ResultPanel", &resultRoot, "panel_window", {0.0f, 40.0f}, {620.0f, 780.0f}, kResultOrder + 1);
  ui::Picture("ResultTitle", &resultRoot, "MainUI", ui::Face("result_title").c_str(), {0.0f, 345.0f}, kResultOrder + 2);
  auto& newBest = ui::Japanese(
      ui::Label("ResultNewBest", &resultRoot, "NEW BEST", {0.0f, 240.0f}, 56, ui::kCoral, kResultOrder + 3), "新記録！");
  newBest.gameObject().SetActive(false);
  auto& resultText = ui::Label("ResultScoreText", &resultRoot, "0", {0.0f, 120.0f}, 150, ui::kCoral, kResultOrder + 3);
  // Its words follow the count ("1 pen caught"), set with the count itself.
  auto& resultCaption = ui::Label("ResultCaption", &resultRoot, Define::IsEnglishLanguage() ? "pens caught" : "本キャッチ",
                                  {0.0f, 5.0f}, 40, ui::kInk, kResultOrder + 3);
  auto& banner = ui::Panel("ResultUnlockBanner", &resultRoot, "btn_base_teal", {0.0f, -95.0f}, {480.0f, 84.0f},
                           kResultOrder + 3);
  ui::Japanese(ui::Label("ResultUnlockText", &banner.gameObject(), "New skin unlocked!", {0.0f, 4.0f}, 40,
                         glm::vec4(1.0f), kResultOrder + 4),
               "新しいスキン！");
  banner.gameObject().SetActive(false);
  eng::Ref<PenCatchResultManager> resultRef = result.SelfRef<PenCatchResultManager>();
  ui::PictureButton("NextButton", &resultRoot, ui::Face("btn_next").c_str(), {0.0f, -240.0f}, [resultRef] {
    if (auto* r = resultRef.Get()) r->ClickNextButton();
  }, kResultOrder + 3);
  result.resultScoreText = resultText.InterfaceRef<eng::TextTarget>();
  result.resultCaption = resultCaption.InterfaceRef<eng::TextTarget>();
  result.rootObj = resultRoot.SelfRef();
  result.title = title.SelfRef<TitleScript>();
  result.newBestObj = newBest.gameObject().SelfRef();
  result.unlockBannerObj = banner.gameObject().SelfRef();
  resultRoot.SetActive(false);  // shown when a game is over
  BuildMissBeat(root, resultRoot);

  BuildSkinSelectScreen(root);
}

}  // namespace

void RegisterAll(eng::Engine& engine) {
  RegisterPenCatchTemplates(engine);
  RegisterSkinTemplates(engine);
  RegisterCutFoodTemplates(engine);
  RegisterCutFoodArtTemplates(engine);
  RegisterDialogTemplates(engine);
  engine.resources().RegisterTemplate(kNumberCharTemplate, BuildNumberChar);
  engine.resources().RegisterScene(kBootScene, BuildBootScene);
  engine.resources().RegisterScene("Scene_Main", BuildMainScene);
  engine.resources().RegisterTemplate("Scene_MainGame", BuildMainGameScreen);
  RegisterCutFoodScreen(engine);
  RegisterPlayground(engine);
}

}  // namespace content
