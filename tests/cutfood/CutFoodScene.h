#pragma once
// A small headless scene with what the cut-food managers need: the game and
// food managers, a world camera looking down at the cutting board, the food
// parent, the knife's slicer, the result screen, and stand-ins for the
// guests' manager (which takes the cut reports) and the HUD (which shows the
// two pieces' shares). Saves live in memory.
#include <gtest/gtest.h>

#include <vector>

#include "content/Content.h"
#include "content/CutFoodTemplates.h"
#include "cutfood/CutFoodGameManager.h"
#include "cutfood/CutFoodReceivers.h"
#include "cutfood/CutFoodTarget.h"
#include "cutfood/CutFoodTargetManager.h"
#include "cutfood/CutFoodTargetSlicer.h"
#include "cutfood/ResultManager.h"
#include "core/StateBaseClass.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "cutfood/CutFoodSliceHandler.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/NullRenderer.h"
#include "platform/toolkit/SpriteCollections.h"
#include "save/GameSaveData.h"

// The guests' manager as far as the slicer sees it: the first report of a
// swipe is taken, later ones are ignored (the player is no longer in control).
class CutReportStub : public eng::Component, public CutFoodCutReceiver {
 public:
  std::vector<int> reports;
  int accepted = -1;
  void CutFood(int _no, int _resultPer) override {
    EXPECT_EQ(_no, 0);
    reports.push_back(_resultPer);
    if (accepted < 0) accepted = _resultPer;
  }
};

class ShareDisplayStub : public eng::Component, public CutFoodShareDisplay {
 public:
  struct Shown {
    int p0, p1;
    glm::vec3 w0, w1;
  };
  std::vector<Shown> shown;
  void ShowEachFoodPercent(int p0, int p1, glm::vec3 w0, glm::vec3 w1) override { shown.push_back({p0, p1, w0, w1}); }
};

class CutFoodScene : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::prefs::PlayerPrefs::SetStore(&store);
    GameSaveData::ResetProcessState();
    StateBaseClass::SetPauseFlg(PAUSE_LEVEL::NONE);
    engine.AddService<eng::render::NullRenderer>(750, 1334);
    engine.AddService<eng::PhysicsWorld>();
    if (eng::render::SpriteCollections::Names().empty()) eng::render::SpriteCollections::LoadFolder(PENCATCH_SPRITES_DIR);
    content::RegisterAll(engine);

    // Looking down at the board from the guest's side, as the game's camera does.
    auto& cameraObj = engine.CreateObject("WorldCamera");
    cameraObj.SetTag("MainCamera");
    cameraObj.transform().SetPosition({0.0f, 1.6f, -1.6f});
    cameraObj.transform().LookAt({0.0f, 0.15f, 0.0f});
    camera = &cameraObj.AddComponent<eng::Camera>();
    camera->fieldOfView = 40.0f;

    auto& managers = engine.CreateObject("CutFoodManagers");
    game = &managers.AddComponent<CutFoodGameManager>();
    targets = &managers.AddComponent<CutFoodTargetManager>();
    reports = &managers.AddComponent<CutReportStub>();
    shares = &managers.AddComponent<ShareDisplayStub>();
    foodParent = &engine.CreateObject("FoodParent");
    targets->targetParent = {foodParent->SelfRef()};

    auto& knife = engine.CreateObject("Knife");
    slicer = &knife.AddComponent<CutFoodTargetSlicer>();
    slicer->camera = camera->SelfRef<eng::Camera>();
    slicer->playerNo = 0;

    resultObj = engine.Instantiate(content::kCutFoodResultTemplate);
    result = resultObj->GetComponent<ResultManager>();
    Run(1);
  }
  void TearDown() override {
    eng::prefs::PlayerPrefs::SetStore(nullptr);
    GameSaveData::ResetProcessState();
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60.0f);
  }
  void RunSeconds(float s) { Run(static_cast<int>(s * 60.0f + 0.5f)); }

  // The device-pixel point where the camera sees a world point.
  glm::vec3 Screen(const glm::vec3& world) const { return camera->WorldToScreenPoint(world); }

  // The live children of the food parent (a cut food goes at the end of its frame).
  std::vector<eng::GameObject*> Pieces() const { return targets->GetAllSliceObjects(); }

  eng::GameObject* MakeFood(cutfood::TargetType type, glm::vec3 at = glm::vec3(0.0f)) {
    eng::GameObject* food = targets->CreateCutFoodTarget(type, 0);
    if (food) food->transform().SetLocalPosition(at);
    return food;
  }

  eng::prefs::PreferenceStore store;  // in memory
  eng::Engine engine{11};
  eng::Camera* camera = nullptr;
  CutFoodGameManager* game = nullptr;
  CutFoodTargetManager* targets = nullptr;
  CutReportStub* reports = nullptr;
  ShareDisplayStub* shares = nullptr;
  eng::GameObject* foodParent = nullptr;
  CutFoodTargetSlicer* slicer = nullptr;
  eng::GameObject* resultObj = nullptr;
  ResultManager* result = nullptr;
};
