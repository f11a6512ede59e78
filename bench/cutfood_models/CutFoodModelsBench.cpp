// What building the cut-food models costs once per run: all six guests (every
// limb), the six plates, the board, both knives and the five decorations.
#include <benchmark/benchmark.h>

#include "content/cutfood_models/DecorationModels.h"
#include "content/cutfood_models/GuestModels.h"
#include "content/cutfood_models/TableModels.h"

namespace {

using namespace content::cutfood_models;

std::size_t Triangles(const content::models::ColoredParts& parts) {
  std::size_t n = 0;
  for (const auto& p : parts) n += p.mesh->triangleCount();
  return n;
}

void BM_AllCutFoodModels(benchmark::State& state) {
  std::size_t triangles = 0;
  for (auto _ : state) {
    // Started from zero each round, so the counter after the loop is the size of one full set and
    // doesn't grow with the number of iterations: three rounds of 1,000 triangles still report
    // 1,000.
    triangles = 0;
    for (int k = 0; k < kGuestKindCount; ++k)
      for (const GuestLimbModel& limb : BuildGuest(k).limbs) triangles += Triangles(limb.parts);
    for (int k = 0; k < kPlateKindCount; ++k) triangles += Triangles(BuildPlate(k));
    triangles += Triangles(BuildCuttingBoard());
    for (int k = 0; k < kKnifeKindCount; ++k) triangles += Triangles(BuildKnife(k));
    for (int k = 0; k < kDecorationKindCount; ++k) triangles += Triangles(BuildDecoration(k));
    // Makes each round's total count as used, so the compiler can't drop the work behind it as
    // dead.
    benchmark::DoNotOptimize(triangles);
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_AllCutFoodModels)->Unit(benchmark::kMillisecond);

// The guests alone, over the same kinds as the first loop of BM_AllCutFoodModels, to show their
// share of that figure. Only the height is read, so no triangles are counted here.
void BM_AllGuests(benchmark::State& state) {
  for (auto _ : state)
    for (int k = 0; k < kGuestKindCount; ++k) benchmark::DoNotOptimize(BuildGuest(k).height);
}
BENCHMARK(BM_AllGuests)->Unit(benchmark::kMillisecond);

}  // namespace
