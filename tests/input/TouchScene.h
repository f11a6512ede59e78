#pragma once
// The touch managers in a running engine, fed by a touch script: the 2-D
// camera stands at the middle of its 750 × 1334 native area, so a touch's
// world x and y are its screen pixels.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/StateBaseClass.h"
#include "input/TouchHelper.h"
#include "input/TouchManager.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedTouchSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/toolkit/PixelPerfectCamera.h"
#include "save/GameSaveData.h"

namespace touch_test {

constexpr float kFrame = 1.0f / 60.0f;

// A game component reading the snapshot in its own Update, frame by frame.
struct Reader : eng::Component {
  void Update() override {
    ++frame;
    if (read) read(*TouchManager::Instance(), frame);
  }
  std::function<void(TouchManager&, int)> read;
  int frame = 0;
};

class TouchScene : public ::testing::Test {
 protected:
  void SetUp() override {
    GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::TITLE);
    StateBaseClass::SetPauseFlg(PAUSE_LEVEL::NONE);
    engine.screen() = {750, 1334, 160.0f};
    // A reader made before the managers still reads after their pass.
    reader = &engine.CreateObject("reader").AddComponent<Reader>();
    engine.BeginConstruction();
    eng::GameObject& cameraObject = engine.CreateObject("2D Camera");
    cameraObject.transform().SetPosition({375, 667, -10});
    auto& pixelPerfect = cameraObject.AddComponent<eng::render::PixelPerfectCamera>();
    eng::GameObject& managers = engine.CreateObject("Touch");
    touch = &managers.AddComponent<TouchManager>();
    helper = &managers.AddComponent<TouchHelper>();
    engine.EndConstruction();
    touch->myCamera = pixelPerfect.camera()->SelfRef<eng::Camera>();
    touch->pixelPerfectCamera = pixelPerfect.SelfRef<eng::render::PixelPerfectCamera>();
  }
  void TearDown() override {
    GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::TITLE);
    StateBaseClass::SetPauseFlg(PAUSE_LEVEL::NONE);
  }
  // Plays the script for that many frames, calling `read` in each frame's Update.
  void Play(const eng::input::TouchScript& script, int frames,
            std::function<void(TouchManager&, int)> read = nullptr) {
    input.SetSource(std::make_unique<eng::input::ScriptedTouchSource>(script));
    reader->read = std::move(read);
    for (int i = 0; i < frames; ++i) engine.Step(kFrame);
  }

  eng::Engine engine{3};
  eng::PhysicsWorld& world = engine.AddService<eng::PhysicsWorld>();
  eng::input::Input& input = engine.AddService<eng::input::Input>();
  Reader* reader = nullptr;
  TouchManager* touch = nullptr;
  TouchHelper* helper = nullptr;
};

}  // namespace touch_test
