// Figures for the touch snapshot: the platform's touch list and the game's
// TouchManager pass, with four fingers on the screen.
#include <benchmark/benchmark.h>

#include <memory>

#include "input/TouchManager.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/TouchSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/toolkit/PixelPerfectCamera.h"

namespace {

// Four fingers that went down once and then move a little every frame.
class FourFingers final : public eng::input::TouchSource {
 public:
  // Finger f keeps its own column and row, and only x moves, by one unit a frame, jumping back
  // every 50 frames. Finger 2 at frame 53 is at x = 100 + 300 + 3 = 403, y = 300 + 400 = 700. The
  // largest x is 599 and the largest y 900.
  void Collect(std::int64_t frame, const eng::ScreenInfo&, eng::input::SourceFrame& out) override {
    for (int f = 0; f < 4; ++f) {
      const glm::vec2 p(100.0f + 150.0f * f + static_cast<float>(frame % 50), 300.0f + 200.0f * f);
      out.touches.push_back({down_ ? eng::input::TouchEvent::Kind::Move : eng::input::TouchEvent::Kind::Down, f, p});
    }
    // Set after the loop, so all four fingers report Down in the first call; set inside it,
    // fingers 1 to 3 would start with a Move.
    down_ = true;
  }

 private:
  bool down_ = false;
};

// The main screen's 2-D camera over a few button colliders.
struct TouchScene {
  // Must stay the first member: the two services below are added to it in their initializers, and
  // members are built in order of declaration.
  eng::Engine engine{9};
  eng::PhysicsWorld& world = engine.AddService<eng::PhysicsWorld>();
  eng::input::Input& input = engine.AddService<eng::input::Input>(std::make_unique<FourFingers>());
  TouchManager* touch = nullptr;

  TouchScene() {
    engine.BeginConstruction();
    eng::GameObject& cam = engine.CreateObject("2D Camera");
    // The middle of the 750 by 1334 panel below, at a z in front of buttons and panel alike.
    cam.transform().SetPosition({375, 667, -10});
    auto& pixelPerfect = cam.AddComponent<eng::render::PixelPerfectCamera>();
    touch = &engine.CreateObject("Touch").AddComponent<TouchManager>();
    touch->pixelPerfectCamera = pixelPerfect.SelfRef<eng::render::PixelPerfectCamera>();
    engine.EndConstruction();
    // The result of camera() is used without a null check, so the component must have its camera
    // by now.
    touch->myCamera = pixelPerfect.camera()->SelfRef<eng::Camera>();
    // Two rows of six: button 7 has column 1 and row 1, so it stands at x = 230, y = 550. At 100
    // wide and 110 apart, neighbours leave a gap of 10.
    for (int i = 0; i < 12; ++i) {
      eng::GameObject& button = engine.CreateObject("button");
      button.transform().SetPosition({120.0f + 110.0f * (i % 6), 250.0f + 300.0f * (i / 6), 0});
      button.AddComponent<eng::BoxCollider>(glm::vec3(100, 60, 10));
    }
    // A backdrop behind the buttons, so a ray that passes between them can still meet a collider.
    eng::GameObject& panel = engine.CreateObject("panel");
    panel.transform().SetPosition({375, 667, 20});
    panel.AddComponent<eng::BoxCollider>(glm::vec3(750, 1334, 1));
    for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60.0f);
  }
};

void BM_PlatformTouchList4Fingers(benchmark::State& state) {
  TouchScene scene;
  for (auto _ : state) {
    scene.input.BeginFrame(scene.engine);
    benchmark::DoNotOptimize(scene.input.touches().data());
  }
}
BENCHMARK(BM_PlatformTouchList4Fingers);

// TouchManager's per-frame pass: four conversions and four ray casts.
void BM_TouchManagerSnapshot4Fingers(benchmark::State& state) {
  TouchScene scene;
  for (auto _ : state) {
    // Called directly, with no BeginFrame in the loop, so each round works on the touches the
    // set-up frames left.
    scene.touch->Update();
    benchmark::DoNotOptimize(scene.touch->GetTouchPos());
  }
  // These two show that the timed pass had fingers to handle and whether finger 0's ray met
  // something (1) or not (0).
  state.counters["fingers"] = scene.touch->GetTouchCount();
  state.counters["finger 0 hits"] = scene.touch->GetHitObj(0).IsHit();
}
BENCHMARK(BM_TouchManagerSnapshot4Fingers);

// Both, as one frame takes them.
void BM_WholeTouchSnapshot4Fingers(benchmark::State& state) {
  TouchScene scene;
  for (auto _ : state) {
    // The touch list comes first, so that Update works on this round's touches.
    scene.input.BeginFrame(scene.engine);
    scene.touch->Update();
    benchmark::DoNotOptimize(scene.touch->GetTouchPos());
  }
}
BENCHMARK(BM_WholeTouchSnapshot4Fingers);

}  // namespace
