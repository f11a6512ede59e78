/*
 * Runs the playground screen, turning stick and button input into the ball's velocity. OnEnable
 * puts its own camera into the touch manager and OnDisable restores the one it found. Each Update
 * registers the back-key layer if that is still to be done, then reads the controller, moves the
 * ball and refreshes the texts.
 */
#include "diagnostics/playground/PlaygroundScript.h"

#include <algorithm>

#include <fmt/format.h>

#include "diagnostics/tools/AddStress.h"
#include "frame/scene/SceneManager.h"
#include "input/ControllerManager.h"
#include "input/TouchManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/physics/Rigidbody.h"

void PlaygroundScript::OnEnable() {
  if (auto* touch = TouchManager::Instance()) {
    mPrevTouchCamera = touch->myCamera;
    if (eng::Camera* c = uiCamera.Get()) touch->SetCamera(c);
  }
  // Each opening has to register its layer again.
  mLayerPushed = false;
  if (onOpen) onOpen();
}

void PlaygroundScript::OnDisable() {
  if (auto* touch = engine().FindObjectOfType<TouchManager>()) touch->myCamera = mPrevTouchCamera;
}

void PlaygroundScript::LayerClose(LayerCloseType _closeType) {
  // A layer closed for any other reason must not start a scene change.
  if (_closeType != LayerCloseType::BACK_KEY) return;
  auto* scenes = SceneManager::Instance();
  // A fade already running means a scene change is under way, so a second one is not started.
  if (!scenes || scenes->GetFadeFlg()) return;
  eng::Log::Info("playground: back to the title");
  scenes->NextScene(SceneType::MAIN_GAME);
}

void PlaygroundScript::ClickLoadButton() {
  AddStress* load = stress.Get();
  if (!load) return;
  // Either flag counts as on, so a press while just one is set switches both off.
  const bool on = !(load->m_addStressOnMainLoop || load->m_addStressOnSubThread);
  load->m_addStressOnMainLoop = on;
  load->m_addStressOnSubThread = on && StressThreads::Available();
  eng::Log::Info(on ? "playground: load on" : "playground: load off");
}

void PlaygroundScript::Update() {
  // The screen's own layer goes on once the fade that brought it in has
  // emptied the stack.
  if (!mLayerPushed) {
    auto* scenes = SceneManager::Instance();
    if (scenes && !scenes->GetFadeFlg() && scenes->CheckNowScene(SceneType::PLAYGROUND)) {
      scenes->AddNowLayerCloseCallBack(LayerClose::Bind<&PlaygroundScript::LayerClose>(this, "LayerClose"));
      mLayerPushed = true;
    }
  }
  ControllerManager* pad = controller.Get();
  eng::Rigidbody* body = ball.Get();
  // Without a controller or a ball the texts below are not refreshed either.
  if (!pad || !body) return;
  pad->UpdateMethod();

  const float dt = engine().clock().deltaTime();
  glm::vec3 v = body->velocity();
  if (pad->IsMove(0)) {
    const glm::vec3 dir = pad->GetMoveDir(0);  // screen x and y as x and z
    const glm::vec3 onScreen(dir.x, dir.z, 0.0f);
    // Kept after the stick is released, so a later dash still has a direction.
    mHeading = onScreen;
    const glm::vec3 want = onScreen * (pad->GetMoveLength(0) * ROLL_SPEED);
    // Closes part of the gap to the wanted velocity: at 60 frames a second 8/60, about 0.13, so a
    // full push from rest gives about 87 of 650 in the first frame. The cap at 1 stops frames
    // longer than 0.125 seconds from overshooting.
    v += (want - v) * std::min(1.0f, ROLL_GRIP * dt);
    body->SetVelocity({v.x, v.y, 0.0f});
  }
  if (pad->IsTap(0)) {
    // With the stick at rest the dash follows the ball's own motion. Below speed 1 the last
    // heading is used instead, which avoids normalizing a vector near zero.
    if (!pad->IsMove(0) && glm::length(glm::vec2(v)) > 1.0f) mHeading = glm::normalize(glm::vec3(v.x, v.y, 0.0f));
    body->SetVelocity(mHeading * DASH_SPEED);
    ++mDashes;
    eng::Log::Info("playground: dash");
  }
  if (auto* text = loadText.Get(); text && stress.Get()) {
    const AddStress& load = *stress.Get();
    text->SetText(load.m_addStressOnMainLoop || load.m_addStressOnSubThread ? "LOAD: on" : "LOAD: off");
  }
  if (auto* text = statusText.Get()) {
    const glm::vec3 p = body->position();
    text->SetText(fmt::format("ball {:.0f}, {:.0f}  speed {:.0f}  dashes {}", p.x, p.y, glm::length(body->velocity()),
                              mDashes));
  }
}
