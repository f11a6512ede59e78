// What a knife cut costs: slicing a 5,120-triangle and a 199,680-triangle
// closed mesh and measuring both pieces' volumes (again and again, and as a
// first cut of a mesh the slicer has not seen), and triangulating polygons: wavy ones and stars with
// holes of 1,000 and 10,000 points, spirals of 1,000 to 100,000. run.sh runs this beside manifold-3d and earcut on the same
// data (SLICER_BENCH_DATA names the folder of the exported files) and gives
// the ratios; the counters carry the volumes and areas it compares.
#include <benchmark/benchmark.h>

#include <algorithm>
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

// The mesh of the named file when there is one, else the lathe made here.
void LoadMesh(const char* file, int rings, int segments, eng::MeshData& mesh, eng::Plane& plane) {
  mesh = slicerbench::BumpyLathe(rings, segments);
  plane = slicerbench::SlantedPlane();
  if (const std::string path = DataFile(file); !path.empty()) slicerbench::ReadMesh(path, mesh, plane);
}

// The same food cut again and again by one slicer: what it learnt of the
// mesh on the first cut (welded points, edge pairs) is reused.
void RepeatCut(benchmark::State& state, const char* file, int rings, int segments) {
  eng::MeshData mesh;
  eng::Plane plane;
  LoadMesh(file, rings, segments, mesh, plane);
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

// A first cut, as in play where nearly every cut is of a piece never cut
// before: one slicer kept as the game keeps it, cutting in turn more meshes
// than it remembers, so every cut welds and files a mesh it has not seen.
// The meshes are the same surface with their triangles listed from another
// start, the same work each time.
void FirstCut(benchmark::State& state, const char* file, int rings, int segments) {
  eng::MeshData mesh;
  eng::Plane plane;
  LoadMesh(file, rings, segments, mesh, plane);
  std::vector<eng::MeshData> unseen(8, mesh);
  for (std::size_t k = 0; k < unseen.size(); ++k)
    std::rotate(unseen[k].indices.begin(), unseen[k].indices.begin() + 3 * (k + 1), unseen[k].indices.end());
  eng::MeshSlicer slicer;
  double volumes[2] = {0.0, 0.0};
  std::size_t next = 0;
  for (auto _ : state) {
    const eng::SliceResult cut = slicer.Slice(unseen[next], plane);
    next = (next + 1) % unseen.size();
    for (std::size_t i = 0; i < cut.pieces.size() && i < 2; ++i) volumes[i] = eng::MeshVolume(cut.pieces[i].mesh);
    benchmark::DoNotOptimize(volumes);
  }
  state.counters["triangles"] = static_cast<double>(mesh.triangleCount());
  state.counters["volume_front"] = volumes[0];
  state.counters["volume_back"] = volumes[1];
}

// 5,120 triangles, a food's size.
void BM_SliceLatheAndMeasureBothVolumes(benchmark::State& state) { RepeatCut(state, "mesh.json", 40, 64); }
BENCHMARK(BM_SliceLatheAndMeasureBothVolumes)->Unit(benchmark::kMicrosecond);
void BM_SliceLatheFirstCut(benchmark::State& state) { FirstCut(state, "mesh.json", 40, 64); }
BENCHMARK(BM_SliceLatheFirstCut)->Unit(benchmark::kMicrosecond);

// 199,680 triangles: how the cost grows with the mesh.
void BM_SliceBigLatheAndMeasureBothVolumes(benchmark::State& state) {
  RepeatCut(state, "mesh_200k.json", slicerbench::kBigRings, slicerbench::kBigSegments);
}
BENCHMARK(BM_SliceBigLatheAndMeasureBothVolumes)->Unit(benchmark::kMicrosecond);
void BM_SliceBigLatheFirstCut(benchmark::State& state) {
  FirstCut(state, "mesh_200k.json", slicerbench::kBigRings, slicerbench::kBigSegments);
}
BENCHMARK(BM_SliceBigLatheFirstCut)->Unit(benchmark::kMicrosecond);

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
