// bench_slicer_export DIR: writes mesh.json and mesh_200k.json (the bumpy
// lathe of 5,120 and of 199,680 triangles, and the plane)
// and the polygons (polygon_N.json: wavy with holes; star_N.json: a star
// with six holes; spiral_N.json: a four-turn spiral) for the benchmark and
// its peers.
#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchData.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_slicer_export DIR\n");
    return 2;
  }
  const std::filesystem::path dir(argv[1]);
  std::filesystem::create_directories(dir);
  slicerbench::WriteMesh((dir / "mesh.json").string(), slicerbench::BumpyLathe(), slicerbench::SlantedPlane());
  slicerbench::WriteMesh((dir / "mesh_200k.json").string(),
                         slicerbench::BumpyLathe(slicerbench::kBigRings, slicerbench::kBigSegments),
                         slicerbench::SlantedPlane());
  for (int n : {1000, 10000})
    slicerbench::WritePolygon((dir / ("polygon_" + std::to_string(n) + ".json")).string(),
                              slicerbench::WavyPolygonWithHoles(n));
  for (int n : {1000, 10000})
    slicerbench::WritePolygon((dir / ("star_" + std::to_string(n) + ".json")).string(), slicerbench::StarWithHoles(n));
  for (int n : {1000, 10000, 100000})
    slicerbench::WritePolygon((dir / ("spiral_" + std::to_string(n) + ".json")).string(), slicerbench::Spiral(n));
  return 0;
}
