// The knife's whole cut of one food object, as the game does it: the slice,
// the pieces' objects with their meshes, materials, convex colliders and
// bodies, the slice handlers, and the frame that puts the pieces into the
// physics world and takes the food out. Beside it, the mesh slice alone, so
// the share of the scene work shows.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/foods/FoodModel.h"
#include "cutfood/ColliderPoints.h"
#include "cutfood/CutFoodBurstApartWhenSliced.h"
#include "cutfood/CutFoodScoreAgent.h"
#include "cutfood/CutFoodTarget.h"
#include "cutfood/FoodObjectSlicer.h"
#include "platform/engine/Engine.h"
#include "platform/geometry/Ball.h"
#include "platform/geometry/MeshSlicer.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderer.h"

namespace {

// A melon-sized ball of about 5,000 triangles, painted, or a food of the game.
std::shared_ptr<eng::render::Mesh> FoodMesh(int kind) {
  eng::MeshData m;
  glm::vec4 inside(1.0f);
  if (kind < 0) {
    m = eng::Ball(0.3f, 64, 40);
    m.colors.assign(m.positions.size(), glm::vec4(0.2f, 0.6f, 0.2f, 1.0f));
    for (glm::vec3& p : m.positions) p.y += 0.3f;
  } else {
    m = content::foods::BuildFood(kind).mesh;
  }
  return std::make_shared<eng::render::Mesh>(std::move(m), "food");
}

// The food as its template makes it.
eng::GameObject& MakeFood(eng::Engine& engine, eng::GameObject& parent, const std::shared_ptr<eng::render::Mesh>& mesh,
                          const std::shared_ptr<eng::render::Material>& material) {
  auto& food = engine.CreateObject("Food", &parent);
  auto& renderer = food.AddComponent<eng::render::MeshRenderer>();
  renderer.mesh = mesh;
  renderer.SetSharedMaterial(material);
  auto& collider = food.AddComponent<eng::MeshCollider>();
  collider.SetConvex(true);
  collider.SetMesh(cutfood::ConvexColliderPoints(mesh->positions), {});
  food.AddComponent<eng::Rigidbody>().SetUseGravity(false);
  food.AddComponent<CutFoodTarget>().insideColor = glm::vec4(0.9f, 0.2f, 0.2f, 1.0f);
  food.AddComponent<CutFoodBurstApartWhenSliced>().burstForce = 15.0f;
  food.AddComponent<CutFoodScoreAgent>();
  return food;
}

const eng::Plane kPlane = eng::Plane::FromNormalAndPoint({1.0f, 0.1f, 0.2f}, {0.03f, 0.2f, 0.0f});

void BM_CutFoodObject(benchmark::State& state) {
  eng::Engine engine(3);
  engine.AddService<eng::render::NullRenderer>(750, 1334);
  engine.AddService<eng::PhysicsWorld>();
  auto& parent = engine.CreateObject("FoodParent");
  const auto mesh = FoodMesh(static_cast<int>(state.range(0)));
  const auto material = std::make_shared<eng::render::Material>("food");
  cutfood::FoodObjectSlicer slicer;
  std::size_t pieces = 0;
  for (auto _ : state) {
    state.PauseTiming();
    eng::GameObject& food = MakeFood(engine, parent, mesh, material);
    engine.Step(1.0f / 60.0f);  // the food stands in the world, as before a cut
    state.ResumeTiming();

    const std::vector<eng::GameObject*> cut = slicer.Split(food, kPlane);
    engine.Step(1.0f / 60.0f);  // pieces' shapes and bodies into the world, the food out
    benchmark::DoNotOptimize(cut.data());

    state.PauseTiming();
    pieces += cut.size();
    for (eng::GameObject* piece : cut) engine.Destroy(piece);
    engine.Step(1.0f / 60.0f);
    state.ResumeTiming();
  }
  state.counters["triangles"] = static_cast<double>(mesh->triangleCount());
  state.counters["pieces"] = static_cast<double>(pieces) / static_cast<double>(state.iterations());
}

void BM_SliceMeshOnly(benchmark::State& state) {
  const auto mesh = FoodMesh(static_cast<int>(state.range(0)));
  eng::MeshSlicer slicer;
  for (auto _ : state) {
    eng::SliceResult cut = slicer.Slice(*mesh, kPlane);
    benchmark::DoNotOptimize(cut.pieces.data());
  }
  state.counters["triangles"] = static_cast<double>(mesh->triangleCount());
}

// -1: the 5,000-triangle ball; 14: the Baumkuchen, the game's largest food; 8: a lemon.
BENCHMARK(BM_CutFoodObject)->Arg(-1)->Arg(14)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SliceMeshOnly)->Arg(-1)->Arg(14)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
