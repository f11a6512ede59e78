// What a knife cut costs: slicing a 5,120-triangle closed mesh and measuring
// both pieces' volumes (again and again, and as a first cut), and triangulating polygons: wavy ones and stars with
// holes of 1,000 and 10,000 points, spirals of 1,000 to 100,000. run.sh runs this beside manifold-3d and earcut on the same
// data (SLICER_BENCH_DATA names the folder of the exported files) and gives
// the ratios; the counters carry the volumes and areas it compares.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "BenchData.h"
#include "platform/geometry/MeshMeasure.h"
#include "platform/geometry/MeshSlicer.h"
#include "platform/geometry/PolygonTriangulator.h"

namespace {

std::string DataFile(const char* name) {
  const char* dir = std::getenv("SLICER_BENCH_DATA");
  return dir ? std::string(dir) + "/" + name : std::string();
}

void BM_SliceLatheAndMeasureBothVolumes(benchmark::State& state) {
  eng::MeshData mesh = slicerbench::BumpyLathe();
  eng::Plane plane = slicerbench::SlantedPlane();
  if (const std::string file = DataFile("mesh.json"); !file.empty()) slicerbench::ReadMesh(file, mesh, plane);
  eng::MeshSlicer slicer;
  double volumes[2] = {0.0, 0.0};
  std::size_t pieces = 0;
  for (auto _ : state) {
    const eng::SliceResult cut = slicer.Slice(mesh, plane);
    pieces = cut.pieces.size();
    for (std::size_t i = 0; i < pieces && i < 2; ++i) volumes[i] = eng::MeshVolume(cut.pieces[i].mesh);
    benchmark::DoNotOptimize(volumes);
  }
  state.counters["triangles"] = static_cast<double>(mesh.triangleCount());
  state.counters["pieces"] = static_cast<double>(pieces);
  state.counters["volume_front"] = volumes[0];
  state.counters["volume_back"] = volumes[1];
}
BENCHMARK(BM_SliceLatheAndMeasureBothVolumes)->Unit(benchmark::kMicrosecond);

// The same cut by a slicer that has never seen the mesh (a new one each
// time): the first cut of a food, welding and all.
void BM_SliceLatheFirstCut(benchmark::State& state) {
  eng::MeshData mesh = slicerbench::BumpyLathe();
  eng::Plane plane = slicerbench::SlantedPlane();
  if (const std::string file = DataFile("mesh.json"); !file.empty()) slicerbench::ReadMesh(file, mesh, plane);
  double volumes[2] = {0.0, 0.0};
  for (auto _ : state) {
    eng::MeshSlicer slicer;
    const eng::SliceResult cut = slicer.Slice(mesh, plane);
    for (std::size_t i = 0; i < cut.pieces.size() && i < 2; ++i) volumes[i] = eng::MeshVolume(cut.pieces[i].mesh);
    benchmark::DoNotOptimize(volumes);
  }
  state.counters["volume_front"] = volumes[0];
  state.counters["volume_back"] = volumes[1];
}
BENCHMARK(BM_SliceLatheFirstCut)->Unit(benchmark::kMicrosecond);

// One polygon of the named family, from the exported file when there is one.
void Triangulate(benchmark::State& state, const char* family, slicerbench::Polygon (*make)(int)) {
  const int n = static_cast<int>(state.range(0));
  slicerbench::Polygon polygon = make(n);
  if (const std::string file = DataFile((std::string(family) + "_" + std::to_string(n) + ".json").c_str());
      !file.empty())
    polygon = slicerbench::ReadPolygon(file);
  eng::PolygonTriangulator triangulator;
  std::size_t triangles = 0;
  for (auto _ : state) {
    const std::vector<std::uint32_t>& out = triangulator.Triangulate(polygon.points, polygon.holes);
    triangles = out.size() / 3;
    benchmark::DoNotOptimize(out.data());
  }
  const std::vector<std::uint32_t>& out = triangulator.Triangulate(polygon.points, polygon.holes);
  double area = 0.0;
  for (std::size_t t = 0; t < out.size(); t += 3) {
    const glm::dvec2 a = polygon.points[out[t]], b = polygon.points[out[t + 1]], c = polygon.points[out[t + 2]];
    area += ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2.0;
  }
  state.counters["points"] = static_cast<double>(polygon.points.size());
  state.counters["triangles"] = static_cast<double>(triangles);
  state.counters["area"] = area;
}

void BM_TriangulatePolygonWithHoles(benchmark::State& state) {
  Triangulate(state, "polygon", slicerbench::WavyPolygonWithHoles);
}
BENCHMARK(BM_TriangulatePolygonWithHoles)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_TriangulateStarWithHoles(benchmark::State& state) { Triangulate(state, "star", slicerbench::StarWithHoles); }
BENCHMARK(BM_TriangulateStarWithHoles)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Time against size shows the growth: 1k, 10k, 100k points.
void BM_TriangulateSpiral(benchmark::State& state) { Triangulate(state, "spiral", slicerbench::Spiral); }
BENCHMARK(BM_TriangulateSpiral)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
