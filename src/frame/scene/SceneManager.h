#pragma once
// Switches between the game's screens and keeps the layer stack whose top
// receives the back key. A screen is a template instantiated under the scene
// manager; every change goes through the loading manager's fade, during which
// the game's time stands still. It also applies the run settings once at start
// and holds the pen history, which outlives each game.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/SingletonCustom.h"
#include "frame/scene/FadeType.h"
#include "frame/scene/SceneType.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"

class LoadingManager;

class SceneManager : public SingletonCustom<SceneManager> {
 public:
  static inline const std::array<std::string, SCENE_SLOT_COUNT> LOAD_SCENE_NAME = {
      "Scene_Title", "Scene_Connect", "Scene_MainGame", "Scene_SkinSelect", "", "Scene_CutFood", "Scene_Playground"};
  static constexpr float LOADING_PICTURE_TIME = 0.5f;

  // Scene settings.
  eng::Ref<LoadingManager> mLoadingManager;
  eng::Ref<eng::GameObject> mFadeCanvas;
  SceneType START_SCENE = SceneType::MAIN_GAME;

  std::vector<int> penHistory;

  void Start() override;
  void Update() override;

  void NextScene(SceneType _scene, FADE_TYPE _type = FADE_TYPE::OUT, bool _NonLoadingScene = false,
                 float _loadingDelay = 0.0f);
  void DestroyScene(SceneType _scene = SceneType::MAX);
  void LoadScene(SceneType _scene = SceneType::MAX);
  bool GetFadeFlg() const;
  void HideLoadingText();

  bool CheckNowScene(SceneType _scene) const { return mNowScene == _scene; }
  bool CheckPrevScene(SceneType _scene) const { return mPrevScene == _scene; }
  bool CheckNextScene(SceneType _scene) const { return mNextScene == _scene; }
  bool CheckBeforePrevScene(SceneType _scene) const { return mBeforLastScene == _scene; }
  SceneType GetNowScene() const { return mNowScene; }
  SceneType GetPrevScene() const { return mPrevScene; }
  SceneType GetNextScene() const { return mNextScene; }
  SceneType GetBeforePrevScene() const { return mBeforLastScene; }
  // The live instance of a screen, or nullptr.
  eng::GameObject* GetSceneObject(SceneType _scene) const;

  void AddNowLayerCloseCallBack(LayerClose _callBack) { mLayerCloseList.push_back(std::move(_callBack)); }
  LayerClose GetNowLayerCloseCallBack() const {
    return mLayerCloseList.empty() ? LayerClose() : mLayerCloseList.back();
  }
  void CloseComplete() {
    if (!mLayerCloseList.empty()) mLayerCloseList.pop_back();
  }
  std::size_t LayerCount() const { return mLayerCloseList.size(); }

 private:
  SceneType mPrevScene = SceneType::MAIN_GAME;
  SceneType mNowScene = SceneType::MAIN_GAME;
  SceneType mNextScene = SceneType::MAIN_GAME;
  SceneType mBeforLastScene = SceneType::MAIN_GAME;
  std::array<eng::Ref<eng::GameObject>, SCENE_SLOT_COUNT> mSceneObject;
  std::array<std::shared_ptr<const eng::Template>, SCENE_SLOT_COUNT> mSceneObjectPref;
  std::vector<LayerClose> mLayerCloseList;
};
