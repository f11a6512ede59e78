// Figures for the physics world: one step of a pen-catch-like scene, and ray
// casts among many colliders.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

constexpr float kStep = 0.02f;

struct EnterCounter : eng::Component {
  void OnTriggerEnter(eng::Collider&) override { ++enters; }
  int enters = 0;
};

// The main screen during play: the camera, the hand under it with its
// spinning catch zone, the carrier falling with a pen hung on it, and the 30
// pen templates waiting in the resources (not in the world).
struct PenCatchScene {
  eng::Engine engine{5};
  eng::PhysicsWorld& world = engine.AddService<eng::PhysicsWorld>();
  eng::GameObject* zone = nullptr;
  EnterCounter* counter = nullptr;
  eng::GameObject* carrier = nullptr;
  eng::Rigidbody* carrierBody = nullptr;

  PenCatchScene() {
    for (int i = 0; i < 30; ++i)
      engine.resources().RegisterTemplate("Pen_" + std::to_string(i), [](eng::GameObject& root) {
        root.SetTag("Respawn");
        root.AddComponent<eng::CapsuleCollider>(0.04f, 0.6f);
      });
    eng::GameObject& camera = engine.CreateObject("Main Camera");
    camera.transform().SetPosition({0, 1, -10});
    eng::GameObject& hand = engine.CreateObject("hand", &camera);
    hand.transform().SetLocalPosition({0, -0.9f, 5.61f});
    zone = &engine.CreateObject("catch zone", &hand);
    zone->AddComponent<eng::BoxCollider>(glm::vec3(0.6f, 0.3f, 0.6f)).SetIsTrigger(true);
    counter = &zone->AddComponent<EnterCounter>();
    carrier = &engine.CreateObject("carrier", &hand);
    carrier->AddComponent<eng::BoxCollider>(glm::vec3(0.1f, 0.1f, 0.1f));
    carrierBody = &carrier->AddComponent<eng::Rigidbody>();
    carrierBody->SetDrag(0.5f);
    eng::GameObject* pen = engine.Instantiate("Pen_7", carrier);
    pen->transform().SetLocalPosition({0, 0.3f, 0});
    Place();
    world.Simulate(kStep);
  }
  // The carrier back above the hand, falling again.
  void Place() {
    carrier->transform().SetLocalPosition({0, 1.9f, 0});
    carrierBody->SetVelocity({0, 0, 0});
    carrierBody->AddForce({0, -200, 0});
  }
};

void BM_PenCatchPhysicsStep(benchmark::State& state) {
  PenCatchScene scene;
  float angle = 0.0f;
  int steps = 0;
  for (auto _ : state) {
    angle = angle + 3.0f > 360.0f ? angle + 3.0f - 360.0f : angle + 3.0f;
    scene.zone->transform().SetLocalEulerAngles({0, angle, 0});
    scene.world.Simulate(kStep);
    if (++steps == 60) {  // a pen falls through in about a second
      steps = 0;
      scene.Place();
    }
  }
  // Each fall passes the pen and the carrier through the zone.
  state.counters["enters per fall"] =
      static_cast<double>(scene.counter->enters) / (static_cast<double>(state.iterations()) / 60.0);
}
BENCHMARK(BM_PenCatchPhysicsStep);

// 100 boxes in a 10 × 10 wall, some on bodies, a few of them triggers, and
// rays from a camera-like point through the wall's cells.
struct WallScene {
  eng::Engine engine{5};
  eng::PhysicsWorld& world = engine.AddService<eng::PhysicsWorld>();
  std::vector<eng::Ray> rays;

  explicit WallScene(bool someOnBodies) {
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) {
        eng::GameObject& o = engine.CreateObject("cell");
        o.transform().SetPosition({x - 4.5f, y - 4.5f, 10.0f + static_cast<float>((x * 7 + y * 3) % 5)});
        auto& box = o.AddComponent<eng::BoxCollider>(glm::vec3(0.8f));
        if ((x + y) % 9 == 0) box.SetIsTrigger(true);
        if (someOnBodies && (x + y) % 3 == 0) o.AddComponent<eng::Rigidbody>().SetIsKinematic(true);
      }
    for (int i = 0; i < 64; ++i) {
      const glm::vec3 target((i % 8) - 3.7f, (i / 8) - 3.3f, 10.0f);
      rays.push_back({{0, 0, -5}, glm::normalize(target - glm::vec3(0, 0, -5))});
    }
    world.SyncTransforms();
  }
};

void BM_RaycastAmong100Colliders(benchmark::State& state) {
  WallScene scene(state.range(0) != 0);
  std::size_t i = 0, hits = 0;
  eng::RaycastHit hit;
  for (auto _ : state) {
    hits += scene.world.Raycast(scene.rays[i], hit);
    benchmark::DoNotOptimize(hit.distance);
    i = (i + 1) % scene.rays.size();
  }
  state.counters["hit share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastAmong100Colliders)->Arg(0)->Arg(1)->ArgName("some on bodies");

void BM_RaycastAmong100CollidersSkippingTriggers(benchmark::State& state) {
  WallScene scene(false);
  std::size_t i = 0;
  eng::RaycastHit hit;
  for (auto _ : state) {
    benchmark::DoNotOptimize(scene.world.Raycast(scene.rays[i], hit, eng::Physics::kInfinity,
                                                 eng::Physics::kDefaultRaycastLayers,
                                                 eng::QueryTriggerInteraction::Ignore));
    i = (i + 1) % scene.rays.size();
  }
}
BENCHMARK(BM_RaycastAmong100CollidersSkippingTriggers);

// Through the static facade, as game code calls it (finds the world each time).
void BM_PhysicsRaycastFacade(benchmark::State& state) {
  WallScene scene(false);
  std::size_t i = 0;
  eng::RaycastHit hit;
  for (auto _ : state) {
    benchmark::DoNotOptimize(eng::Physics::Raycast(scene.rays[i], hit));
    i = (i + 1) % scene.rays.size();
  }
}
BENCHMARK(BM_PhysicsRaycastFacade);

}  // namespace
