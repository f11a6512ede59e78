#include "frame/scene/SceneManager.h"

#include "platform/engine/Engine.h"

namespace {
std::size_t Index(SceneType t) { return static_cast<std::size_t>(t); }
}  // namespace

void SceneManager::Start() {
  mPrevScene = mNowScene = mNextScene = START_SCENE;
  ChangeNow();
}

eng::GameObject* SceneManager::GetSceneObject(SceneType _scene) const {
  return _scene == SceneType::MAX ? nullptr : mSceneObject[Index(_scene)].Get();
}

void SceneManager::NextScene(SceneType _scene) {
  if (changePending_) return;
  mNextScene = _scene;
  changePending_ = true;
}

void SceneManager::LateUpdate() {
  if (changePending_) ChangeNow();
}

void SceneManager::ChangeNow() {
  changePending_ = false;
  mLayerCloseList.clear();
  if (firstShown_) {
    // The game screen is built fresh for every game; other screens are kept.
    if (eng::GameObject* old = mSceneObject[Index(mNowScene)].Get()) {
      if (mNowScene == SceneType::MAIN_GAME) {
        engine().Destroy(old);
        mSceneObject[Index(mNowScene)].Reset();
      } else {
        old->SetActive(false);
      }
    }
  }
  firstShown_ = true;
  mPrevScene = mNowScene;
  const std::size_t next = Index(mNextScene);
  if (eng::GameObject* live = mSceneObject[next].Get(); live && !live->IsDestroyed()) {
    live->SetActive(true);
  } else {
    if (!mSceneObjectPref[next]) mSceneObjectPref[next] = eng::Resources::LoadTemplate(LOAD_SCENE_NAME[next]);
    if (mSceneObjectPref[next]) {
      eng::GameObject* made = engine().Instantiate(*mSceneObjectPref[next], &gameObject());
      mSceneObject[next] = made ? made->SelfRef() : eng::Ref<eng::GameObject>();
    }
  }
  mNowScene = mNextScene;
}
