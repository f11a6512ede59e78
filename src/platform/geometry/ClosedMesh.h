#pragma once
// Whether a mesh closes up exactly: with vertices at the very same position
// taken as one point, every edge is run as often one way as the other, so the
// surface has no hole and no flipped triangle, and its volume is meaningful.
// Exact positions are what the slicer's pieces and indexed files share; for
// meshes whose seams only nearly meet, weld them first.
#include <cstddef>

#include "platform/geometry/MeshData.h"

namespace eng {

struct EdgeBalance {
  std::size_t triangles = 0;            // counted, i.e. not collapsed
  std::size_t collapsedTriangles = 0;   // two corners on one point: skipped
  std::size_t unmatchedEdges = 0;       // edges run more often one way than the other
  bool Closed() const { return triangles > 0 && unmatchedEdges == 0; }
};

EdgeBalance CheckEdgeBalance(const MeshData& mesh);
inline bool IsClosedMesh(const MeshData& mesh) { return CheckEdgeBalance(mesh).Closed(); }

}  // namespace eng
