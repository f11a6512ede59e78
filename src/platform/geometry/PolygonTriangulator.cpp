/*
 * Cuts a polygon with holes into triangles by clipping ears off a ring of linked nodes.
 * Triangulate first offers larger inputs to the monotone sweep; otherwise it builds the outer ring
 * counter-clockwise and the holes clockwise, and bridges each hole into the outer ring. ClipRing
 * then takes rings from the work_ stack, and a ring that yields no more ears goes back with a
 * higher pass: filtered, then cured of local crossings, then split or clipped by force. Nodes
 * refer to each other by position in nodes_, and removal merely unlinks them, so ids stay usable
 * while nodes_ grows. A grid of reflex corners speeds up the ear test on large inputs.
 */
#include "platform/geometry/PolygonTriangulator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {

// Rings above this size look up blocking corners through a grid; below it a
// plain walk round the ring is quicker.
constexpr std::size_t kHashThreshold = 64;
// Rings above this size are swept into monotone parts instead (see the header).
constexpr std::size_t kSweepThreshold = 48;

// Twice the signed area of (p, q, r): positive when counter-clockwise.
template <class N>
double Area(const N& p, const N& q, const N& r) {
  // For (0, 0), (1, 0), (0, 1) this gives 1, twice the triangle's area of one half.
  return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
}

template <class N>
bool SamePoint(const N& a, const N& b) {
  // The comparison is exact, so points a rounding error apart count as different.
  return a.x == b.x && a.y == b.y;
}

// The same measure as Area, on bare coordinates: positive when p lies to the left of the line from
// a to b.
double Cross(double ax, double ay, double bx, double by, double px, double py) {
  return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

// p inside or on the counter-clockwise triangle (a, b, c).
bool InTriangleCcw(double ax, double ay, double bx, double by, double cx, double cy, double px, double py) {
  // Zero counts as inside, so a vertex that merely touches an ear's edge can block it too.
  return Cross(ax, ay, bx, by, px, py) >= 0.0 && Cross(bx, by, cx, cy, px, py) >= 0.0 &&
         Cross(cx, cy, ax, ay, px, py) >= 0.0;
}

// Same, whichever way round the triangle goes.
bool InTriangleAny(double ax, double ay, double bx, double by, double cx, double cy, double px, double py) {
  const double d1 = Cross(ax, ay, bx, by, px, py);
  const double d2 = Cross(bx, by, cx, cy, px, py);
  const double d3 = Cross(cx, cy, ax, ay, px, py);
  const bool negative = d1 < 0.0 || d2 < 0.0 || d3 < 0.0;
  const bool positive = d1 > 0.0 || d2 > 0.0 || d3 > 0.0;
  // Outside means being left of one edge and right of another. Zeros agree with either sign, so
  // points on the border are inside.
  return !(negative && positive);
}

int Sign(double v) { return (v > 0.0) - (v < 0.0); }

// Tests only whether q lies in the box around p and r, which answers the question only if the
// three are already known to be collinear; SegmentsMeet checks that first.
template <class N>
bool OnSegment(const N& p, const N& q, const N& r) {
  return q.x <= std::max(p.x, r.x) && q.x >= std::min(p.x, r.x) && q.y <= std::max(p.y, r.y) &&
         q.y >= std::min(p.y, r.y);
}

// Segments p1-q1 and p2-q2 cross or touch.
template <class N>
bool SegmentsMeet(const N& p1, const N& q1, const N& p2, const N& q2) {
  const int o1 = Sign(Area(p1, q1, p2));
  const int o2 = Sign(Area(p1, q1, q2));
  const int o3 = Sign(Area(p2, q2, p1));
  const int o4 = Sign(Area(p2, q2, q1));
  // Each segment's ends fall on different sides of the other's line. The tests below handle an end
  // lying exactly on the other segment, including overlaps along one line.
  if (o1 != o2 && o3 != o4) return true;
  if (o1 == 0 && OnSegment(p1, p2, q1)) return true;
  if (o2 == 0 && OnSegment(p1, q2, q1)) return true;
  if (o3 == 0 && OnSegment(p2, p1, q2)) return true;
  if (o4 == 0 && OnSegment(p2, q1, q2)) return true;
  return false;
}

}  // namespace

// Signed area, positive for a counter-clockwise ring: the unit square (0, 0), (1, 0), (1, 1), (0,
// 1) sums to 2 and gives 1. No points give 0.
double RingArea(const glm::dvec2* points, std::size_t count) {
  double twice = 0.0;
  for (std::size_t i = 0, j = count ? count - 1 : 0; i < count; j = i++)
    twice += (points[j].x - points[i].x) * (points[i].y + points[j].y);
  return twice / 2.0;
}

// Links a new node in behind `after`; a negative `after` starts a new ring whose one node points
// to itself. Passing each result back in as `after` builds a ring in order.
std::int32_t PolygonTriangulator::AddNode(const glm::dvec2& p, std::uint32_t index, std::int32_t after) {
  const auto id = static_cast<std::int32_t>(nodes_.size());
  Node n{p.x, p.y, index, id, id};
  if (after >= 0) {
    n.prev = after;
    n.next = nodes_[after].next;
    nodes_[nodes_[after].next].prev = id;
    nodes_[after].next = id;
  }
  nodes_.push_back(n);
  return id;
}

void PolygonTriangulator::RemoveNode(std::int32_t n) {
  Node& node = nodes_[n];
  nodes_[node.next].prev = node.prev;
  nodes_[node.prev].next = node.next;
  node.removed = true;
  // Refiling waits until removals exceed half the filed blockers: with 100 filed, the 51st removal
  // triggers it. Removals of nodes that were never blockers count as well.
  if (hashed_ && ++removedSinceCompact_ * 2 > blockers_.size()) CompactBlockers();
}

// Drops the blockers that were cut off or have turned convex and refiles
// the rest in a grid sized to them, so lookups stay short as the ring shrinks.
void PolygonTriangulator::CompactBlockers() {
  removedSinceCompact_ = 0;
  unsortedBlockers_.clear();
  for (const Blocker& b : blockers_) {
    const Node& n = nodes_[b.node];
    if (!n.removed && Area(nodes_[n.prev], n, nodes_[n.next]) <= 0.0) unsortedBlockers_.push_back(b);
  }
  FileBlockers();
}

// Points left of the grid, and NaN, go to cell 0, and points past the right edge to the last cell.
// Filing and lookup share this clamping, so a blocker inside an ear's box is in one of the cells
// searched.
std::size_t PolygonTriangulator::CellX(double x) const {
  const double c = (x - minX_) * gridInvCell_;
  if (!(c >= 0.0)) return 0;
  return std::min(gridSize_ - 1, static_cast<std::size_t>(c));
}

std::size_t PolygonTriangulator::CellY(double y) const {
  const double c = (y - minY_) * gridInvCell_;
  if (!(c >= 0.0)) return 0;
  return std::min(gridSize_ - 1, static_cast<std::size_t>(c));
}

// Files unsortedBlockers_ into blockers_, grouped by cell (about two a cell).
void PolygonTriangulator::FileBlockers() {
  const std::size_t count = unsortedBlockers_.size();
  // 200 blockers give a side of sqrt(100) = 10, hence 100 cells with two each on average.
  gridSize_ = std::max<std::size_t>(1, static_cast<std::size_t>(std::sqrt(double(count) / 2.0)));
  gridInvCell_ = invSize_ * double(gridSize_);
  cellStart_.assign(gridSize_ * gridSize_ + 1, 0);
  cellOf_.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    cellOf_[i] = static_cast<std::uint32_t>(CellY(unsortedBlockers_[i].y) * gridSize_ + CellX(unsortedBlockers_[i].x));
    // Counting one place further along makes the running sum below turn cellStart_[c] into the
    // first slot of cell c.
    ++cellStart_[cellOf_[i] + 1];
  }
  for (std::size_t c = 0; c < gridSize_ * gridSize_; ++c) cellStart_[c + 1] += cellStart_[c];
  blockers_.resize(count);
  for (std::size_t i = 0; i < count; ++i) blockers_[cellStart_[cellOf_[i]]++] = unsortedBlockers_[i];
  // Filing has moved each start on to the start of the next cell, so shifting by one restores
  // them. Cells holding 2, 1 and 3 blockers have starts 0 2 3 6, which filing turns into 2 3 6 6
  // and this loop turns back.
  for (std::size_t c = gridSize_ * gridSize_; c > 0; --c) cellStart_[c] = cellStart_[c - 1];
  cellStart_[0] = 0;
}

// Links one ring in the winding asked for, walking the points backwards if they run the other way.
// Returns a node of the ring, or -1 for an empty range.
std::int32_t PolygonTriangulator::BuildRing(const glm::dvec2* points, std::uint32_t begin, std::uint32_t end,
                                            bool counterClockwise) {
  if (end <= begin) return -1;
  const bool isCcw = RingArea(points + begin, end - begin) > 0.0;
  std::int32_t last = -1;
  if (isCcw == counterClockwise) {
    for (std::uint32_t i = begin; i < end; ++i) last = AddNode(points[i], i, last);
  } else {
    for (std::uint32_t i = end; i-- > begin;) last = AddNode(points[i], i, last);
  }
  // Input may repeat its first point at the end to close the ring; the links close it already, so
  // the repeat is taken out.
  if (last >= 0 && nodes_[last].next != last && SamePoint(nodes_[last], nodes_[nodes_[last].next])) {
    const std::int32_t next = nodes_[last].next;
    RemoveNode(last);
    last = next;
  }
  return last;
}

// Removes repeated and collinear points from `start` up to `end`, or round the whole ring if `end`
// is negative. Returns a node still in the ring, which callers must use from then on because the
// one they passed may be gone.
std::int32_t PolygonTriangulator::FilterPoints(std::int32_t start, std::int32_t end) {
  if (start < 0) return start;
  if (end < 0) end = start;
  std::int32_t p = start;
  bool again;
  do {
    again = false;
    const Node& n = nodes_[p];
    const Node& prev = nodes_[n.prev];
    const Node& next = nodes_[n.next];
    bool drop = SamePoint(n, next);
    if (!drop && Area(prev, n, next) == 0.0) {
      // A straight run may be kept; a spike (the ring doubling back) never is.
      const double along = (n.x - prev.x) * (next.x - n.x) + (n.y - prev.y) * (next.y - n.y);
      // `along` is the dot product of the two edges. Going from (0, 0) to (4, 0) and back to (1,
      // 0) gives 4 * -3 = -12, a spike.
      drop = !options_.keepCollinearPoints || along <= 0.0;
    }
    if (drop) {
      const std::int32_t before = n.prev;
      RemoveNode(p);
      // A removal can make the previous node redundant, so the walk steps back to it and has to
      // come round to it again without another removal before it stops.
      p = end = before;
      if (p == nodes_[p].next) break;
      again = true;
    } else {
      p = n.next;
    }
  } while (again || p != end);
  return end;
}

// Joins a and b by a diagonal run in both directions, using a copy of each end. Within one ring
// this makes two: 0 1 2 3 4 5 split at 1 and 4 gives 1 4 5 0 and 4' 1' 2 3. If a and b are in
// different rings it merges them into one, which is how holes are bridged. Returns the copy of b.
std::int32_t PolygonTriangulator::SplitPolygon(std::int32_t a, std::int32_t b) {
  const auto copy = [this](std::int32_t of) {
    const auto id = static_cast<std::int32_t>(nodes_.size());
    // Taken by value because push_back may move nodes_. The copy keeps the caller's point index,
    // so triangles at either copy name the same point.
    Node n = nodes_[of];
    n.prev = n.next = id;
    nodes_.push_back(n);
    return id;
  };
  const std::int32_t a2 = copy(a);
  const std::int32_t b2 = copy(b);
  // Both neighbours are read before the links that lead to them are overwritten.
  const std::int32_t an = nodes_[a].next;
  const std::int32_t bp = nodes_[b].prev;
  nodes_[a].next = b;
  nodes_[b].prev = a;
  nodes_[a2].next = an;
  nodes_[an].prev = a2;
  nodes_[b2].next = a2;
  nodes_[a2].prev = b2;
  nodes_[bp].next = b2;
  nodes_[b2].prev = bp;
  return b2;
}

// Whether the line from a to b sets out into the ring's interior, judged at corner a alone. At a
// convex corner b must be on the inner side of both edges; at a reflex corner one is enough.
bool PolygonTriangulator::LocallyInside(std::int32_t a, std::int32_t b) const {
  const Node& na = nodes_[a];
  const Node& prev = nodes_[na.prev];
  const Node& next = nodes_[na.next];
  const Node& nb = nodes_[b];
  if (Area(prev, na, next) >= 0.0) return Area(na, next, nb) >= 0.0 && Area(na, nb, prev) >= 0.0;
  return Area(na, next, nb) >= 0.0 || Area(na, nb, prev) >= 0.0;
}

bool PolygonTriangulator::MiddleInside(std::int32_t a, std::int32_t b) const {
  const double px = (nodes_[a].x + nodes_[b].x) / 2.0;
  const double py = (nodes_[a].y + nodes_[b].y) / 2.0;
  bool inside = false;
  std::int32_t p = a;
  do {
    const Node& n = nodes_[p];
    const Node& next = nodes_[n.next];
    // Even-odd test with a ray to the right. Comparing with > at both ends makes a vertex exactly
    // at the ray's height count once where the ring passes through it, and skips horizontal edges
    // before the division.
    if ((n.y > py) != (next.y > py) && next.y != n.y && px < (next.x - n.x) * (py - n.y) / (next.y - n.y) + n.x)
      inside = !inside;
    p = n.next;
  } while (p != a);
  return inside;
}

bool PolygonTriangulator::IntersectsRing(std::int32_t a, std::int32_t b) const {
  std::int32_t p = a;
  const std::uint32_t ia = nodes_[a].index, ib = nodes_[b].index;
  do {
    const Node& n = nodes_[p];
    const Node& next = nodes_[n.next];
    // Edges that meet the diagonal at its own ends are left out. Comparing point indices rather
    // than node ids also leaves out edges at bridge copies of those ends.
    if (n.index != ia && next.index != ia && n.index != ib && next.index != ib &&
        SegmentsMeet(n, next, nodes_[a], nodes_[b]))
      return true;
    p = n.next;
  } while (p != a);
  return false;
}

bool PolygonTriangulator::IsValidDiagonal(std::int32_t a, std::int32_t b) const {
  const Node& na = nodes_[a];
  const Node& nb = nodes_[b];
  // The cheap test for neighbours comes first: a diagonal along an existing edge would cut off a
  // ring of just two nodes. The walks round the ring come later.
  return nodes_[na.next].index != nb.index && nodes_[na.prev].index != nb.index && !IntersectsRing(a, b) &&
         LocallyInside(a, b) && LocallyInside(b, a) && MiddleInside(a, b);
}

// Eberly's bridge: cast a ray left from the hole's leftmost point, take the
// nearest edge it meets and that edge's left end, and if some reflex vertex
// hides that end, the hidden vertex closest in angle to the ray instead.
std::int32_t PolygonTriangulator::FindBridge(std::int32_t hole, std::int32_t outer) const {
  const double hx = nodes_[hole].x, hy = nodes_[hole].y;
  double qx = -std::numeric_limits<double>::infinity();
  std::int32_t m = -1;
  std::int32_t p = outer;
  do {
    const Node& n = nodes_[p];
    const Node& next = nodes_[n.next];
    // Both ends count, so a ray passing exactly through a vertex still finds an edge. Horizontal
    // edges are skipped, as the next line divides by their height.
    if (((hy <= n.y && hy >= next.y) || (hy >= n.y && hy <= next.y)) && next.y != n.y) {
      const double x = n.x + (hy - n.y) * (next.x - n.x) / (next.y - n.y);
      if (x <= hx && x > qx) {
        qx = x;
        m = n.x < next.x ? p : n.next;
        if (x == hx) return m;  // the hole touches this edge
      }
    }
    p = n.next;
  } while (p != outer);
  // Nothing lies to the left of the hole, so it is not inside the outer ring; BridgeHole then
  // leaves it out.
  if (m < 0) return -1;

  // m may change during the walk, so the node where it began is kept to end the loop.
  const std::int32_t stop = m;
  const double mx = nodes_[m].x, my = nodes_[m].y;
  double tanMin = std::numeric_limits<double>::infinity();
  p = m;
  do {
    const Node& n = nodes_[p];
    if (hx >= n.x && n.x >= mx && hx != n.x && InTriangleAny(hx, hy, mx, my, qx, hy, n.x, n.y)) {
      // The slope away from the ray. From a hole at (5, 0), a vertex at (1, 1) has 1/4 and beats
      // one at (3, 1) with 1/2; equal slopes go to the vertex nearer the hole.
      const double tan = std::abs(hy - n.y) / (hx - n.x);
      if (LocallyInside(p, hole) && (tan < tanMin || (tan == tanMin && n.x > nodes_[m].x))) {
        m = p;
        tanMin = tan;
      }
    }
    p = n.next;
  } while (p != stop);
  return m;
}

std::int32_t PolygonTriangulator::BridgeHole(std::int32_t hole, std::int32_t outer) {
  const std::int32_t bridge = FindBridge(hole, outer);
  if (bridge < 0) return outer;
  const std::int32_t other = SplitPolygon(bridge, hole);
  // Passing the following node as `end` limits filtering to the joint, unless something is removed
  // there. Both ends of the bridge are treated, and the node returned serves as the outer ring's
  // start for the next hole.
  FilterPoints(other, nodes_[other].next);
  return FilterPoints(bridge, nodes_[bridge].next);
}

// Files the ring's reflex corners, the only ones that can block an ear
// (corners only ever turn from reflex to convex as ears are cut, so the
// filing just grows stale, never short, until it is refiled).
void PolygonTriangulator::FileReflexCorners(std::int32_t start) {
  unsortedBlockers_.clear();
  removedSinceCompact_ = 0;
  std::int32_t p = start;
  do {
    const Node& n = nodes_[p];
    // Straight corners are filed as well. The test must stay the same as the last one in
    // BlocksEar, or the grid would miss corners that the plain walk finds.
    if (Area(nodes_[n.prev], n, nodes_[n.next]) <= 0.0) unsortedBlockers_.push_back({n.x, n.y, p});
    p = n.next;
  } while (p != start);
  FileBlockers();
}

// A point inside the ear (a, b, c) that is not a convex corner means part of
// the ring pokes into it; points at the ear's own corners (bridge copies) do not.
bool PolygonTriangulator::BlocksEar(std::int32_t p, std::int32_t a, std::int32_t b, std::int32_t c) const {
  if (p == a || p == b || p == c) return false;
  const Node& n = nodes_[p];
  const Node& na = nodes_[a];
  const Node& nb = nodes_[b];
  const Node& nc = nodes_[c];
  if (!InTriangleCcw(na.x, na.y, nb.x, nb.y, nc.x, nc.y, n.x, n.y)) return false;
  if (SamePoint(n, na) || SamePoint(n, nb) || SamePoint(n, nc)) return false;
  return Area(nodes_[n.prev], n, nodes_[n.next]) <= 0.0;
}

bool PolygonTriangulator::IsEar(std::int32_t ear) const {
  const std::int32_t a = nodes_[ear].prev, c = nodes_[ear].next;
  const Node& na = nodes_[a];
  const Node& nb = nodes_[ear];
  const Node& nc = nodes_[c];
  if (Area(na, nb, nc) <= 0.0) return false;
  const double x0 = std::min({na.x, nb.x, nc.x}), y0 = std::min({na.y, nb.y, nc.y});
  const double x1 = std::max({na.x, nb.x, nc.x}), y1 = std::max({na.y, nb.y, nc.y});
  // The walk runs from the node after c up to a, so the ear's own corners are not tested, and a
  // ring of three nodes is an ear as soon as it is convex. The box test spares most distant nodes
  // the three cross products.
  for (std::int32_t p = nc.next; p != a; p = nodes_[p].next) {
    const Node& n = nodes_[p];
    if (n.x >= x0 && n.x <= x1 && n.y >= y0 && n.y <= y1 && BlocksEar(p, a, ear, c)) return false;
  }
  return true;
}

bool PolygonTriangulator::IsEarHashed(std::int32_t ear) const {
  const std::int32_t a = nodes_[ear].prev, c = nodes_[ear].next;
  const Node& na = nodes_[a];
  const Node& nb = nodes_[ear];
  const Node& nc = nodes_[c];
  if (Area(na, nb, nc) <= 0.0) return false;
  const double x0 = std::min({na.x, nb.x, nc.x}), y0 = std::min({na.y, nb.y, nc.y});
  const double x1 = std::max({na.x, nb.x, nc.x}), y1 = std::max({na.y, nb.y, nc.y});
  const std::size_t cx0 = CellX(x0), cx1 = CellX(x1), cy0 = CellY(y0), cy1 = CellY(y1);
  for (std::size_t cy = cy0; cy <= cy1; ++cy) {
    const std::size_t row = cy * gridSize_;
    // Cells of one row lie next to each other in blockers_, so a single range covers columns cx0
    // to cx1. The extra last entry of cellStart_ gives the end of the final cell.
    for (std::size_t i = cellStart_[row + cx0], end = cellStart_[row + cx1 + 1]; i < end; ++i) {
      const Blocker& b = blockers_[i];
      if (b.x < x0 || b.x > x1 || b.y < y0 || b.y > y1) continue;
      // Removed nodes stay filed until the next compaction, so they are passed over here.
      if (!nodes_[b.node].removed && BlocksEar(b.node, a, ear, c)) return false;
    }
  }
  return true;
}

void PolygonTriangulator::Emit(std::int32_t a, std::int32_t b, std::int32_t c) {
  const std::uint32_t ia = nodes_[a].index, ib = nodes_[b].index, ic = nodes_[c].index;
  if (ia == ib || ib == ic || ic == ia) return;  // a bridge doubling back on itself
  triangles_.push_back(ia);
  triangles_.push_back(ib);
  triangles_.push_back(ic);
}

// Looks for four nodes in a row, a, p, pn, b, where edge a-p meets edge pn-b. It emits (a, p, b)
// and removes p and pn, so the ring runs straight from a to b.
std::int32_t PolygonTriangulator::CureLocalIntersections(std::int32_t start) {
  std::int32_t p = start;
  do {
    const std::int32_t a = nodes_[p].prev;
    const std::int32_t pn = nodes_[p].next;
    const std::int32_t b = nodes_[pn].next;
    if (!SamePoint(nodes_[a], nodes_[b]) && a != b && SegmentsMeet(nodes_[a], nodes_[p], nodes_[pn], nodes_[b]) &&
        LocallyInside(a, b) && LocallyInside(b, a)) {
      Emit(a, p, b);
      RemoveNode(p);
      RemoveNode(pn);
      // The ring has changed, so a full turn starts afresh from b.
      p = start = b;
      if (nodes_[b].next == nodes_[b].prev) break;
    }
    p = nodes_[p].next;
  } while (p != start);
  return FilterPoints(p);
}

// Looks for a valid diagonal and puts the two rings it makes on the work stack, returning false if
// there is none. It may try each pair of nodes with a walk round the ring for each, so it comes
// after the cheaper passes.
bool PolygonTriangulator::SplitRing(std::int32_t start) {
  std::int32_t a = start;
  do {
    // b starts two nodes past a and stops before a's previous node, so both parts have at least
    // three nodes.
    for (std::int32_t b = nodes_[nodes_[a].next].next; b != nodes_[a].prev; b = nodes_[b].next) {
      if (nodes_[a].index != nodes_[b].index && IsValidDiagonal(a, b)) {
        hashed_ = false;  // the copies made here are not in the blocker list
        std::int32_t c = SplitPolygon(a, b);
        a = FilterPoints(a, nodes_[a].next);
        c = FilterPoints(c, nodes_[c].next);
        work_.push_back(a);
        // Both parts start again at pass 0, since the split may have exposed ordinary ears.
        work_.push_back(0);
        work_.push_back(c);
        work_.push_back(0);
        return true;
      }
    }
    a = nodes_[a].next;
  } while (a != start);
  return false;
}

// Nothing else worked (the ring crosses itself): cut off convex corners, or
// any corner, so the ring is still covered edge for edge.
void PolygonTriangulator::ForceClip(std::int32_t start) {
  // Each turn removes one node, so the loop ends with two left. If no corner is convex, pick is
  // still ear, and the triangle emitted may be flat or clockwise.
  std::int32_t ear = start;
  while (nodes_[ear].next != nodes_[ear].prev) {
    std::int32_t pick = ear;
    std::int32_t p = ear;
    do {
      if (Area(nodes_[nodes_[p].prev], nodes_[p], nodes_[nodes_[p].next]) > 0.0) {
        pick = p;
        break;
      }
      p = nodes_[p].next;
    } while (p != ear);
    const std::int32_t next = nodes_[pick].next;
    Emit(nodes_[pick].prev, pick, next);
    RemoveNode(pick);
    ear = next;
  }
}

// Cuts ears until two nodes are left. If a full turn finds none, the remaining ring is queued for
// the next pass, or on the last pass split or clipped by force.
void PolygonTriangulator::ClipRing(std::int32_t ear, int pass) {
  if (ear < 0) return;
  // The node to come back to before giving up; it moves with each ear cut, because a cut can turn
  // its neighbours into ears.
  std::int32_t stop = ear;
  while (nodes_[ear].prev != nodes_[ear].next) {
    const std::int32_t prev = nodes_[ear].prev;
    const std::int32_t next = nodes_[ear].next;
    if (hashed_ ? IsEarHashed(ear) : IsEar(ear)) {
      Emit(prev, ear, next);
      RemoveNode(ear);
      // Skipping the next corner gives fewer slivers.
      ear = stop = nodes_[next].next;
      continue;
    }
    ear = next;
    if (ear == stop) {  // a full turn without an ear
      if (pass == 0) {
        work_.push_back(FilterPoints(ear));
        work_.push_back(1);
      } else if (pass == 1) {
        work_.push_back(CureLocalIntersections(FilterPoints(ear)));
        work_.push_back(2);
      } else if (!SplitRing(ear)) {
        ForceClip(ear);
      }
      return;
    }
  }
}

const std::vector<std::uint32_t>& PolygonTriangulator::Triangulate(const glm::dvec2* points, std::size_t count,
                                                                   const std::uint32_t* holeStarts,
                                                                   std::size_t holeCount) {
  nodes_.clear();
  triangles_.clear();
  work_.clear();
  holeOrder_.clear();
  hashed_ = false;
  // Node ids are std::int32_t and bridges and splits add nodes, so the input may use only a
  // quarter of their range.
  if (count < 3 || count > std::numeric_limits<std::int32_t>::max() / 4) return triangles_;
  // A sweep that fails leaves triangles_ as it was, still empty, so ear clipping can go ahead from
  // here.
  if (options_.sweepLargeRings && count > kSweepThreshold &&
      monotone_.Triangulate(points, count, holeStarts, holeCount, options_.keepCollinearPoints, triangles_))
    return triangles_;
  nodes_.reserve(count + 4 * holeCount + 16);
  // A polygon of n points and h holes makes n + 2h - 2 triangles: a square with a square hole has
  // 8 points and gives 8.
  triangles_.reserve(3 * (count + 2 * holeCount));

  const auto ringEnd = [&](std::size_t h) {  // end of ring h, the outer ring being -1
    const std::size_t next = h + 1;
    return next < holeCount ? std::min<std::size_t>(holeStarts[next], count) : count;
  };
  const std::size_t outerEnd = holeCount > 0 ? std::min<std::size_t>(holeStarts[0], count) : count;
  // With the outer ring counter-clockwise and holes clockwise, the interior is on the left of each
  // edge, and stays so once bridges join them into one ring.
  std::int32_t outer = FilterPoints(BuildRing(points, 0, static_cast<std::uint32_t>(outerEnd), true));
  if (outer < 0 || nodes_[outer].next == nodes_[outer].prev) return triangles_;

  for (std::size_t h = 0; h < holeCount; ++h) {
    const std::size_t begin = holeStarts[h];
    const std::size_t end = ringEnd(h);
    if (begin < outerEnd || begin >= end) continue;  // out of order or empty: skipped
    std::int32_t ring =
        FilterPoints(BuildRing(points, static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end), false));
    if (ring < 0 || nodes_[ring].next == nodes_[ring].prev) continue;
    // FindBridge casts its ray to the left, so it starts from the hole's leftmost node, the lower
    // one on a tie, to avoid crossing the hole itself.
    std::int32_t leftmost = ring;
    for (std::int32_t p = nodes_[ring].next; p != ring; p = nodes_[p].next)
      if (nodes_[p].x < nodes_[leftmost].x || (nodes_[p].x == nodes_[leftmost].x && nodes_[p].y < nodes_[leftmost].y))
        leftmost = p;
    holeOrder_.emplace_back(nodes_[leftmost].x, leftmost);
  }
  // Holes are bridged from left to right, so a hole lying to the left of another is already part
  // of the outer ring when the other's ray looks for an edge.
  std::sort(holeOrder_.begin(), holeOrder_.end(), [this](const auto& a, const auto& b) {
    return a.first < b.first || (a.first == b.first && nodes_[a.second].y < nodes_[b.second].y);
  });
  for (const auto& hole : holeOrder_) outer = BridgeHole(hole.second, outer);

  if (count > kHashThreshold) {
    double maxX = -std::numeric_limits<double>::infinity(), maxY = maxX;
    minX_ = minY_ = std::numeric_limits<double>::infinity();
    // nodes_ still holds removed nodes; they can only widen the bounds, which does no harm to the
    // grid.
    for (const Node& n : nodes_) {
      minX_ = std::min(minX_, n.x);
      minY_ = std::min(minY_, n.y);
      maxX = std::max(maxX, n.x);
      maxY = std::max(maxY, n.y);
    }
    const double size = std::max(maxX - minX_, maxY - minY_);
    // Both axes share one scale, taken from the longer side. If the size is zero or not finite the
    // scale is 0 and the blockers share the first cell.
    invSize_ = size > 0.0 && std::isfinite(size) ? 1.0 / size : 0.0;
    hashed_ = true;
    // This has to follow the bridging, so that the copies made by SplitPolygon are filed, and the
    // bounds, which place the blockers in cells.
    FileReflexCorners(outer);
  }

  // Each entry is a start node followed by its pass, so the loop below pops them in the reverse
  // order.
  work_.push_back(outer);
  work_.push_back(0);
  while (!work_.empty()) {
    const int pass = work_.back();
    work_.pop_back();
    const std::int32_t start = work_.back();
    work_.pop_back();
    ClipRing(start, pass);
  }
  return triangles_;
}

// Indices in the result count through the outer ring and then the holes in order: with 4 outer
// points and one hole of 3, the hole's points are 4 to 6 and starts holds 4.
std::vector<std::uint32_t> TriangulatePolygon(const std::vector<glm::dvec2>& outer,
                                              const std::vector<std::vector<glm::dvec2>>& holes,
                                              PolygonTriangulator::Options options) {
  std::vector<glm::dvec2> points(outer);
  std::vector<std::uint32_t> starts;
  for (const auto& hole : holes) {
    starts.push_back(static_cast<std::uint32_t>(points.size()));
    points.insert(points.end(), hole.begin(), hole.end());
  }
  PolygonTriangulator triangulator(options);
  return triangulator.Triangulate(points, starts);
}

}  // namespace eng
