#pragma once
// Switches between the game's screens and keeps the layer stack whose top
// receives the back key. Each screen is a template instantiated under the
// scene manager. It also holds the pen history, which outlives each game.
#include <array>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "frame/base/SingletonCustom.h"
#include "frame/scene/SceneType.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"

class SceneManager : public SingletonCustom<SceneManager> {
 public:
  static inline const std::array<std::string, 4> LOAD_SCENE_NAME = {"Scene_Title", "Scene_Connect", "Scene_MainGame",
                                                                    "Scene_SkinSelect"};
  SceneType START_SCENE = SceneType::MAIN_GAME;
  std::vector<int> penHistory;

  void Start() override;
  void LateUpdate() override;

  // Asks for a change of screen; carried out at the end of this frame.
  // Ignored while a change is pending.
  void NextScene(SceneType _scene);
  bool GetFadeFlg() const { return changePending_; }

  bool CheckNowScene(SceneType _scene) const { return mNowScene == _scene; }
  bool CheckPrevScene(SceneType _scene) const { return mPrevScene == _scene; }
  bool CheckNextScene(SceneType _scene) const { return mNextScene == _scene; }
  SceneType GetNowScene() const { return mNowScene; }
  SceneType GetPrevScene() const { return mPrevScene; }
  SceneType GetNextScene() const { return mNextScene; }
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
  void ChangeNow();

  SceneType mPrevScene = SceneType::MAIN_GAME;
  SceneType mNowScene = SceneType::MAIN_GAME;
  SceneType mNextScene = SceneType::MAIN_GAME;
  std::array<eng::Ref<eng::GameObject>, 4> mSceneObject;
  std::array<std::shared_ptr<const eng::Template>, 4> mSceneObjectPref;
  std::vector<LayerClose> mLayerCloseList;
  bool changePending_ = false;
  bool firstShown_ = false;
};
