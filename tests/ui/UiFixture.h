#pragma once
// A 2-D screen for the toolkit wrappers: a pixel-perfect camera centred on
// the origin of a 750 × 1334 screen, a headless renderer, the button input
// and a small collection of faces with English forms.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/render/NullRenderer.h"
#include "platform/toolkit/ButtonInput.h"
#include "platform/toolkit/PixelPerfectCamera.h"
#include "platform/toolkit/SpriteCollection.h"

class UiFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  UiFixture() {
    eng::Log::Clear();
    engine.AddService<eng::render::NullRenderer>(750, 1334);
    input = &engine.AddService<eng::render::ButtonInput>();
    auto& cam = engine.CreateObject("Camera2D");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<eng::render::PixelPerfectCamera>();
    collection = std::make_shared<eng::render::SpriteCollection>("UI");
    for (const char* name : {"btn", "btn_English", "panel", "panel_English", "other"}) {
      eng::render::SpriteDefinition d;
      d.name = name;
      d.size = {200.0f, 80.0f};
      collection->AddSprite(d);
    }
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }

  eng::Engine engine{11};
  eng::render::ButtonInput* input = nullptr;
  std::shared_ptr<eng::render::SpriteCollection> collection;
};
