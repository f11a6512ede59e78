/*
 * Carries a screen change from request to new screen. NextScene records the target, starts the
 * loading manager's fade and pauses the game; the fade later calls back into DestroyScene and then
 * LoadScene, which clears what the old screen left running and shows or builds the next one. Most
 * state is kept per screen in two tables indexed by SceneType, one for live instances and one for
 * held templates. The game screens are destroyed on leaving, while the others are only switched
 * off and reused.
 */
#include "frame/scene/SceneManager.h"

#include "audio/AudioManager.h"
#include "core/StateBaseClass.h"
#include "frame/scene/LoadingManager.h"
#include "frame/scene/SceneChangeClose.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/tween/TweenService.h"

namespace {
std::size_t Index(SceneType t) { return static_cast<std::size_t>(t); }
// The two games start from a fresh screen every visit: their managers set up
// one game per creation.
bool BuiltPerVisit(SceneType t) { return t == SceneType::MAIN_GAME || t == SceneType::CUT_FOOD; }
}  // namespace

void SceneManager::Start() {
  if (auto* canvas = mFadeCanvas.Get()) canvas->SetActive(true);
  if (auto* loading = mLoadingManager.Get()) loading->gameObject().SetActive(true);
  for (auto& o : mSceneObject) o.Reset();
  for (auto& t : mSceneObjectPref) t.reset();
  // All four start equal, so the history queries give a valid screen before the first change.
  mPrevScene = mNowScene = mNextScene = mBeforLastScene = START_SCENE;
  // Starting at IN_IMMEDIATE skips the OUT states, so DestroyScene is not called for a screen that
  // was never made.
  NextScene(START_SCENE, FADE_TYPE::IN_IMMEDIATE);

  eng::RunSettings& run = engine().runSettings();
  run.vSyncCount = 0;
  run.gyroEnabled = false;
  run.compassEnabled = false;
  run.targetFrameRate = 60;
  eng::Log::SetOutputEnabled(false);
}

void SceneManager::Update() {
  const eng::input::Input* input = eng::input::Input::Of(engine());
  if (!input || !input->backKeyDown()) return;
  if (auto* audio = AudioManager::Instance()) audio->SePlay(SE_INDEX::BUTTON_COMMON);
  // Only the top layer is told, and nothing is popped here: a layer that ignores the call stays on
  // top and shields those below.
  if (LayerClose top = GetNowLayerCloseCallBack()) top(LayerCloseType::BACK_KEY);
}

eng::GameObject* SceneManager::GetSceneObject(SceneType _scene) const {
  return _scene == SceneType::MAX ? nullptr : mSceneObject[Index(_scene)].Get();
}

bool SceneManager::GetFadeFlg() const {
  auto* loading = mLoadingManager.Get();
  return loading && loading->GetFadeFlg();
}

void SceneManager::HideLoadingText() {
  if (auto* loading = mLoadingManager.Get()) loading->HideLoadingText();
}

void SceneManager::NextScene(SceneType _scene, FADE_TYPE _type, bool _NonLoadingScene, float _loadingDelay) {
  auto* loading = mLoadingManager.Get();
  if (!loading) {
    eng::Log::Error("SceneManager: no loading manager");
    return;
  }
  // A request during a running fade is dropped, not queued, so mNextScene cannot change between
  // DestroyScene and LoadScene.
  if (loading->GetFadeFlg()) return;
  if (_scene == SceneType::MAX) _scene = mNowScene;
  mNextScene = _scene;
  const bool live = GetSceneObject(_scene) != nullptr;
  // The picture is for screens that must be built: a kept title screen gives 0, a first visit
  // gives 0.5 s.
  const float loadingTime = (_NonLoadingScene || live) ? 0.0f : LOADING_PICTURE_TIME;
  loading->STATE_FADE(_type, true, loadingTime, _loadingDelay);
  // The loading manager lifts this pause once LoadScene has returned.
  StateBaseClass::SetPauseFlg(PAUSE_LEVEL::GAME);
  // The old place's music fades out with the picture; the next screen asks for its own.
  if (auto* audio = AudioManager::Instance()) audio->StopScreenBgm();
}

void SceneManager::DestroyScene(SceneType /*_scene*/) {
  // Always the current screen, whatever was asked.
  eng::GameObject* live = GetSceneObject(mNowScene);
  if (!live) return;
  if (BuiltPerVisit(mNowScene)) {
    engine().Destroy(live);
    // Emptying the slot makes LoadScene build a new instance on the next visit.
    mSceneObject[Index(mNowScene)].Reset();
  } else {
    live->SetActive(false);
  }
}

void SceneManager::LoadScene(SceneType _scene) {
  if (_scene == SceneType::MAX) _scene = mNextScene;
  mNextScene = _scene;
  // Open dialogs go quietly, shown or not, before the stack is emptied.
  for (SceneChangeClose* closer : engine().FindObjectsOfType<SceneChangeClose>(true)) closer->CloseForSceneChange();
  // This also drops the fade's own entry, which is why the loading manager checks the top before
  // it pops.
  mLayerCloseList.clear();
  if (auto* audio = AudioManager::Instance()) audio->SeStop(SE_INDEX::MAX_NUM);
  CancelInvoke();
  // Invokes and tweens are stopped before the next screen is shown or made, so those it starts
  // itself are not cut off.
  if (auto* tweens = engine().GetService<eng::tween::TweenService>()) tweens->StopAll();
  if (auto* audio = AudioManager::Instance()) audio->SettleBgmFades();
  // Shift the oldest first. After title, connect and skin select, the current screen is skin
  // select, the previous one connect and the one before it title.
  mBeforLastScene = mPrevScene;
  mPrevScene = mNowScene;

  const std::size_t next = Index(mNextScene);
  if (eng::GameObject* live = mSceneObject[next].Get(); live && !live->IsDestroyQueued()) {
    live->SetActive(true);
  } else {
    if (!mSceneObjectPref[next]) mSceneObjectPref[next] = engine().resources().LoadTemplate(LOAD_SCENE_NAME[next]);
    if (mSceneObjectPref[next]) {
      eng::GameObject* made = engine().Instantiate(*mSceneObjectPref[next], &gameObject());
      mSceneObject[next] = made ? made->SelfRef() : eng::Ref<eng::GameObject>();
      if (made) {
        made->transform().SetLocalPosition(glm::vec3(0.0f));
        made->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
      }
    }
    // Screens other than the games keep their instance, so their template can
    // go; the game screens are built anew for every game from their held template.
    if (!BuiltPerVisit(mNextScene)) mSceneObjectPref[next].reset();
  }
  // Set last, so code that runs while the screen is activated or instantiated still sees the old
  // screen as the current one.
  mNowScene = mNextScene;
}
