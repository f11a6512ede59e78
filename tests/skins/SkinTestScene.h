#pragma once
// A running engine with the touch snapshot fed by a touch script and a 2-D
// camera at the middle of its 750 x 1334 native area, so a touch's world x and
// y are its screen pixels; the save data in a memory store.
#include <gtest/gtest.h>

#include <memory>

#include "core/StateBaseClass.h"
#include "input/TouchManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedTouchSource.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/toolkit/PixelPerfectCamera.h"
#include "save/GameSaveData.h"

namespace skin_test {

constexpr float kFrame = 1.0f / 60.0f;

class SkinTestScene : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::prefs::PlayerPrefs::SetStore(&store);
    GameSaveData::ResetProcessState();
    StateBaseClass::SetPauseFlg(PAUSE_LEVEL::NONE);
    eng::Log::Clear();
    engine.screen() = {750, 1334, 160.0f};
    engine.BeginConstruction();
    eng::GameObject& cameraObject = engine.CreateObject("2D Camera");
    cameraObject.transform().SetPosition({375, 667, -10});
    pixelPerfect = &cameraObject.AddComponent<eng::render::PixelPerfectCamera>();
    eng::GameObject& managers = engine.CreateObject("Touch");
    touch = &managers.AddComponent<TouchManager>();
    engine.EndConstruction();
    touch->myCamera = pixelPerfect->camera()->SelfRef<eng::Camera>();
    touch->pixelPerfectCamera = pixelPerfect->SelfRef<eng::render::PixelPerfectCamera>();
  }
  void TearDown() override {
    StateBaseClass::SetPauseFlg(PAUSE_LEVEL::NONE);
    eng::prefs::PlayerPrefs::SetStore(nullptr);
  }
  void SetScript(const eng::input::TouchScript& script) {
    input.SetSource(std::make_unique<eng::input::ScriptedTouchSource>(script));
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine.Step(kFrame);
  }
  // The frame the next Step makes.
  std::int64_t NextFrame() const { return engine.clock().frameCount() + 1; }

  eng::prefs::PreferenceStore store;
  eng::Engine engine{5};
  eng::PhysicsWorld& world = engine.AddService<eng::PhysicsWorld>();
  eng::input::Input& input = engine.AddService<eng::input::Input>();
  eng::render::PixelPerfectCamera* pixelPerfect = nullptr;
  TouchManager* touch = nullptr;
};

}  // namespace skin_test
