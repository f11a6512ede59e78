// What building the models costs: all 30 pens, all 16 hands (8 skins, open
// and closed), and the closure check on a hand. The baseline is the plainest
// possible pen, a cylinder and a cone from the render layer's primitives.
#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>

#include "content/models/HandMeshes.h"
#include "platform/geometry/MeshClosure.h"
#include "content/models/PenMeshes.h"
#include "platform/render/MeshPrimitives.h"

namespace {

using namespace content::models;
using eng::CheckClosure;

void BM_PlainCylinderPen(benchmark::State& state) {
  for (auto _ : state) {
    auto pen = eng::render::primitives::Cylinder(0.06f, 1.5f, 28);
    // The cone is raised by 0.75, half the cylinder's length of 1.5, to put it at the end of a
    // shaft centred on the origin.
    pen->Append(*eng::render::primitives::Cone(0.06f, 0.2f, 28), glm::translate(glm::mat4(1.0f), {0.0f, 0.75f, 0.0f}));
    benchmark::DoNotOptimize(pen->positions.data());
  }
}
BENCHMARK(BM_PlainCylinderPen);

void BM_AllThirtyPens(benchmark::State& state) {
  std::size_t triangles = 0;
  for (auto _ : state) {
    // Zeroed each round, so the counter gives the triangles of one set of pens, however many
    // rounds run.
    triangles = 0;
    for (int kind = 0; kind < kPenKindCount; ++kind)
      for (const ColoredPart& p : BuildPenMesh(kind)) triangles += p.mesh->triangleCount();
    benchmark::DoNotOptimize(triangles);
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_AllThirtyPens)->Unit(benchmark::kMillisecond);

// The benchmark's argument picks the pen kind, so single pens can be compared with the average
// from BM_AllThirtyPens.
void BM_OnePen(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(BuildPenMesh(kind).size());
}
// Kinds count from 0, so with thirty pens 29 is the last valid argument.
BENCHMARK(BM_OnePen)->Arg(0)->Arg(11)->Arg(24)->Arg(29)->Unit(benchmark::kMicrosecond);

void BM_AllSixteenHands(benchmark::State& state) {
  std::size_t triangles = 0;
  for (auto _ : state) {
    triangles = 0;
    // Each skin is built open and then closed, so 8 skins make the 16 hands of one round.
    for (int skin = 0; skin < kHandSkinCount; ++skin)
      for (bool closed : {false, true})
        for (const ColoredPart& p : BuildHandMesh(closed, skin)) triangles += p.mesh->triangleCount();
    benchmark::DoNotOptimize(triangles);
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_AllSixteenHands)->Unit(benchmark::kMillisecond);

// The fist is built once, before the loop, so the timing holds the check alone. One iteration
// checks every coloured part as a mesh of its own, and the figure is for the whole hand, not for
// one part.
void BM_ClosureCheckOfAFist(benchmark::State& state) {
  const ColoredParts hand = BuildHandMesh(true, 0);
  for (auto _ : state)
    for (const ColoredPart& p : hand) benchmark::DoNotOptimize(CheckClosure(*p.mesh).closed());
}
BENCHMARK(BM_ClosureCheckOfAFist)->Unit(benchmark::kMicrosecond);

}  // namespace
