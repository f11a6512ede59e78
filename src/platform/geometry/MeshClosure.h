#pragma once
// Whether a mesh is a closed surface: with coincident points taken as one,
// every edge is used by exactly two triangles that run along it in opposite
// directions. Volumes measured on such a mesh are right, and a plane cuts it
// into pieces that can be closed again.
#include <cstddef>

#include "platform/geometry/MeshData.h"

namespace eng {

struct ClosureReport {
  std::size_t edges = 0;                // distinct undirected edges
  std::size_t openEdges = 0;            // used one way only: a hole or a flipped neighbour
  std::size_t overusedEdges = 0;        // used more than once the same way: a fin or a duplicate
  std::size_t degenerateTriangles = 0;  // two corners on one point
  bool closed() const { return edges > 0 && openEdges == 0 && overusedEdges == 0 && degenerateTriangles == 0; }
};

ClosureReport CheckClosure(const MeshData& mesh, float weldTolerance = 1e-5f);

}  // namespace eng
