#pragma once
// Triangulates a simple polygon with holes in the plane: the cut faces of the
// mesh slicer and the outlines of polygon colliders.
//
// Rings of more than a few dozen points go to MonotoneTriangulator, an
// O(n log n) sweep whatever the outline's shape; smaller ones, and any ring
// the sweep finds degenerate, are clipped ear by ear.
//
// Ear clipping: each hole is first bridged to the outer ring by a two-way
// channel towards a vertex it can see, leaving one ring; ears are then cut off
// that ring. Only reflex corners can poke into an ear, so large rings file
// their reflex corners in a grid (refiled as the ring shrinks) and look up
// just those in the cells an ear covers. A ring that admits no ear (touching or
// slightly crossing edges, from rounding) is cleaned, then split along a
// diagonal, and as a last resort clipped anyway, so every ring ends up
// entirely covered and the call always returns.
//
// Input: the outer ring and the hole rings, each a list of points in either
// winding; holes lie inside the outer ring and do not cross it or each other.
// Output: three indices per triangle into the points (outer ring first, then
// each hole in order), every triangle counter-clockwise (positive area).
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/geometry/MonotoneTriangulator.h"

namespace eng {

class PolygonTriangulator {
 public:
  struct Options {
    // Collinear points are normally dropped. A mesh cap keeps them so that
    // each of its boundary edges meets an edge of the mesh it closes (no
    // T-junctions); they are then used as corners of neighbouring triangles.
    bool keepCollinearPoints = false;
    // Rings of more than a few dozen points are swept (O(n log n)); false
    // clips ears on every ring, as for small and degenerate ones.
    bool sweepLargeRings = true;
  };

  PolygonTriangulator() = default;
  explicit PolygonTriangulator(Options options) : options_(options) {}

  // points: all rings one after another, the outer ring from index 0;
  // holeStarts: the index at which each hole ring begins, ascending. The
  // result stays valid until the next call; buffers are reused between calls.
  const std::vector<std::uint32_t>& Triangulate(const glm::dvec2* points, std::size_t count,
                                                const std::uint32_t* holeStarts = nullptr,
                                                std::size_t holeCount = 0);
  const std::vector<std::uint32_t>& Triangulate(const std::vector<glm::dvec2>& points,
                                                const std::vector<std::uint32_t>& holeStarts = {}) {
    return Triangulate(points.data(), points.size(), holeStarts.data(), holeStarts.size());
  }

 private:
  struct Node {
    double x, y;
    std::uint32_t index;  // into the caller's points
    std::int32_t prev, next;
    bool removed = false;
  };
  // A corner that may block ears (reflex or straight), filed in a grid cell.
  struct Blocker {
    double x, y;
    std::int32_t node;
  };

  std::int32_t BuildRing(const glm::dvec2* points, std::uint32_t begin, std::uint32_t end, bool counterClockwise);
  std::int32_t AddNode(const glm::dvec2& p, std::uint32_t index, std::int32_t after);
  void RemoveNode(std::int32_t n);
  std::int32_t FilterPoints(std::int32_t start, std::int32_t end = -1);
  std::int32_t BridgeHole(std::int32_t hole, std::int32_t outer);
  std::int32_t FindBridge(std::int32_t hole, std::int32_t outer) const;
  std::int32_t SplitPolygon(std::int32_t a, std::int32_t b);
  void FileReflexCorners(std::int32_t start);
  bool IsEar(std::int32_t ear) const;
  bool IsEarHashed(std::int32_t ear) const;
  bool BlocksEar(std::int32_t p, std::int32_t a, std::int32_t b, std::int32_t c) const;
  void ClipRing(std::int32_t ear, int pass);
  std::int32_t CureLocalIntersections(std::int32_t start);
  bool SplitRing(std::int32_t start);
  void ForceClip(std::int32_t start);
  bool IsValidDiagonal(std::int32_t a, std::int32_t b) const;
  bool IntersectsRing(std::int32_t a, std::int32_t b) const;
  bool LocallyInside(std::int32_t a, std::int32_t b) const;
  bool MiddleInside(std::int32_t a, std::int32_t b) const;
  void Emit(std::int32_t a, std::int32_t b, std::int32_t c);

  Options options_;
  MonotoneTriangulator monotone_;  // large rings: never quadratic
  std::vector<Node> nodes_;
  std::vector<std::uint32_t> triangles_;
  std::vector<std::int32_t> work_;  // rings waiting to be clipped: start node and pass
  std::vector<std::pair<double, std::int32_t>> holeOrder_;
  std::vector<Blocker> blockers_, unsortedBlockers_;  // grouped by cell
  std::vector<std::uint32_t> cellStart_, cellOf_;
  std::size_t gridSize_ = 0;
  double gridInvCell_ = 0.0;
  std::size_t removedSinceCompact_ = 0;
  void FileBlockers();
  void CompactBlockers();
  std::size_t CellX(double x) const;
  std::size_t CellY(double y) const;
  bool hashed_ = false;
  double minX_ = 0.0, minY_ = 0.0, invSize_ = 0.0;  // the ring's bounds, for the grid
};

// One-off convenience form: outer ring and hole rings as separate lists.
std::vector<std::uint32_t> TriangulatePolygon(const std::vector<glm::dvec2>& outer,
                                              const std::vector<std::vector<glm::dvec2>>& holes = {},
                                              PolygonTriangulator::Options options = {});

// Signed area of a ring: positive when counter-clockwise.
double RingArea(const glm::dvec2* points, std::size_t count);

}  // namespace eng
