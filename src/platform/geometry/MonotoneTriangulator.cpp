#include "platform/geometry/MonotoneTriangulator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {

double Twice(double ax, double ay, double bx, double by, double cx, double cy) {
  return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

}  // namespace

// a comes before b in the sweep: higher, or as high and further west; the
// same place is ordered by number, so the order is total.
bool MonotoneTriangulator::Above(std::uint32_t a, std::uint32_t b) const {
  const Vertex& p = vertices_[a];
  const Vertex& q = vertices_[b];
  if (p.y != q.y) return p.y > q.y;
  if (p.x != q.x) return p.x < q.x;
  return a < b;
}

double MonotoneTriangulator::Area(std::uint32_t a, std::uint32_t b, std::uint32_t c) const {
  const Vertex& p = vertices_[a];
  const Vertex& q = vertices_[b];
  const Vertex& r = vertices_[c];
  return Twice(p.x, p.y, q.x, q.y, r.x, r.y);
}

// The edge from u down to l, and a point q: positive when q lies east of it.
bool MonotoneTriangulator::EdgeOrder::operator()(std::uint32_t a, std::uint32_t b) const {
  if (a == b) return false;
  const auto& v = self->vertices_;
  // The later of the two was inserted into an order the earlier already
  // holds: place it by its own upper end, or its lower where that is on the other.
  const bool aNewer = self->rank_[a] > self->rank_[b];
  const std::uint32_t newer = aNewer ? a : b, older = aNewer ? b : a;
  const std::uint32_t ou = older, ol = v[older].next;
  double side = self->Area(ou, ol, newer);
  if (side == 0.0) side = self->Area(ou, ol, v[newer].next);
  const bool newerEast = side != 0.0 ? side > 0.0 : newer > older;
  return aNewer ? !newerEast : newerEast;
}

bool MonotoneTriangulator::EdgeOrder::operator()(std::uint32_t edge, Point p) const {
  return self->Area(edge, self->vertices_[edge].next, p.vertex) > 0.0;  // the edge lies west of p
}

bool MonotoneTriangulator::EdgeOrder::operator()(Point p, std::uint32_t edge) const {
  return self->Area(edge, self->vertices_[edge].next, p.vertex) < 0.0;
}

bool MonotoneTriangulator::BuildRing(const glm::dvec2* points, std::uint32_t begin, std::uint32_t end, bool outer,
                                     bool keepCollinear) {
  double area = 0.0;
  for (std::uint32_t i = begin, j = end - 1; i < end; j = i++) {
    if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y)) return false;
    area += (points[j].x - points[i].x) * (points[j].y + points[i].y);
  }
  if (area == 0.0) return !outer;  // a hole of no area is left out; an outline of none has nothing to cover
  // Outlines run counter-clockwise, holes clockwise: the inside on the left.
  const bool reverse = (area > 0.0) != outer;
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  for (std::uint32_t k = 0; k < end - begin; ++k) {
    const std::uint32_t i = reverse ? end - 1 - k : begin + k;
    const glm::dvec2 p = points[i];
    if (vertices_.size() > first && vertices_.back().x == p.x && vertices_.back().y == p.y) continue;
    if (!keepCollinear) {
      // Corners on a straight line (or a spike back) between their neighbours go.
      while (vertices_.size() >= first + 2) {
        const Vertex& a = vertices_[vertices_.size() - 2];
        const Vertex& b = vertices_.back();
        if (Twice(a.x, a.y, b.x, b.y, p.x, p.y) != 0.0) break;
        vertices_.pop_back();
      }
    }
    vertices_.push_back({p.x, p.y, i, 0, 0});
  }
  while (vertices_.size() > first + 1 && vertices_.back().x == vertices_[first].x &&
         vertices_.back().y == vertices_[first].y)
    vertices_.pop_back();
  if (!keepCollinear) {
    // Where the ring closes: drop collinear corners at either end.
    std::uint32_t from = first;
    bool changed = true;
    while (changed && vertices_.size() >= from + 3) {
      changed = false;
      const std::size_t n = vertices_.size();
      const Vertex &last = vertices_[n - 1], &beforeLast = vertices_[n - 2], &head = vertices_[from],
                   &second = vertices_[from + 1];
      if (Twice(beforeLast.x, beforeLast.y, last.x, last.y, head.x, head.y) == 0.0) {
        vertices_.pop_back();
        changed = true;
      } else if (Twice(last.x, last.y, head.x, head.y, second.x, second.y) == 0.0) {
        ++from;
        changed = true;
      }
    }
    if (from > first) vertices_.erase(vertices_.begin() + first, vertices_.begin() + from);
  }
  const std::size_t n = vertices_.size() - first;
  if (n < 3) {
    vertices_.resize(first);
    return !outer;
  }
  for (std::size_t k = 0; k < n; ++k) {
    vertices_[first + k].prev = static_cast<std::uint32_t>(first + (k == 0 ? n - 1 : k - 1));
    vertices_[first + k].next = static_cast<std::uint32_t>(first + (k + 1 == n ? 0 : k + 1));
  }
  ++rings_;
  return true;
}

void MonotoneTriangulator::AddDiagonal(std::uint32_t a, std::uint32_t b) { diagonals_.emplace_back(a, b); }

// The monotone decomposition: every split corner (a reflex corner with both
// neighbours below) gets a diagonal up, every merge corner (reflex, both
// neighbours above) one down, to the helper of the edge west of it.
void MonotoneTriangulator::Sweep() {
  const auto n = static_cast<std::uint32_t>(vertices_.size());
  // Sorted on copies of the keys, in the order Above gives, for speed.
  sortKeys_.resize(n);
  for (std::uint32_t i = 0; i < n; ++i) sortKeys_[i] = {vertices_[i].y, i};
  std::sort(sortKeys_.begin(), sortKeys_.end(), [this](const SortKey& a, const SortKey& b) {
    if (a.y != b.y) return a.y > b.y;
    const double ax = vertices_[a.vertex].x, bx = vertices_[b.vertex].x;  // as high: seldom
    if (ax != bx) return ax < bx;
    return a.vertex < b.vertex;
  });
  order_.resize(n);
  for (std::uint32_t i = 0; i < n; ++i) order_[i] = sortKeys_[i].vertex;
  rank_.resize(n);
  for (std::uint32_t i = 0; i < n; ++i) rank_[order_[i]] = i;
  kind_.resize(n);
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t p = vertices_[i].prev, q = vertices_[i].next;
    const bool prevBelow = rank_[i] < rank_[p], nextBelow = rank_[i] < rank_[q];
    const bool convex = Area(p, i, q) > 0.0;
    if (prevBelow && nextBelow) kind_[i] = convex ? Kind::Start : Kind::Split;
    else if (!prevBelow && !nextBelow) kind_[i] = convex ? Kind::End : Kind::Merge;
    else kind_[i] = Kind::Regular;
  }
  helper_.assign(n, 0);
  // Each edge goes into the tree once: room for n nodes of any library's size.
  arena_.used = 0;
  const std::size_t unitsPerNode = (64 + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
  if (arena_.store.size() < (n + 1) * unitsPerNode) arena_.store.resize((n + 1) * unitsPerNode);
  Status status{EdgeOrder{this}, ArenaAllocator<std::uint32_t>(&arena_)};
  inStatus_.resize(n);
  // Edges go in where the sweep finds them: the hint is checked by the set
  // against its neighbours (two comparisons) rather than searched for.
  using Place = Status::iterator;
  const auto insert = [&](std::uint32_t e, Place hint) {
    inStatus_[e] = status.emplace_hint(hint, e);
    helper_[e] = e;
  };
  const auto westOf = [&](Place at) -> std::uint32_t {
    if (at == status.begin()) return std::numeric_limits<std::uint32_t>::max();
    return *--at;
  };
  const auto placeOf = [&](std::uint32_t v) { return status.lower_bound(EdgeOrder::Point{v}); };
  const auto fixUp = [&](std::uint32_t v, std::uint32_t e) {
    if (kind_[helper_[e]] == Kind::Merge) AddDiagonal(v, helper_[e]);
  };
  for (const std::uint32_t v : order_) {
    const std::uint32_t before = vertices_[v].prev;  // the edge ending at v is named by it
    switch (kind_[v]) {
      case Kind::Start:
        insert(v, placeOf(v));
        break;
      case Kind::End:
        fixUp(v, before);
        status.erase(inStatus_[before]);
        break;
      case Kind::Split: {
        const Place at = placeOf(v);
        const std::uint32_t west = westOf(at);
        if (west != std::numeric_limits<std::uint32_t>::max()) {
          AddDiagonal(v, helper_[west]);
          helper_[west] = v;
        } else {
          flat_ = true;  // nothing west of a split corner: the rings are not what they claim
        }
        insert(v, at);
        break;
      }
      case Kind::Merge: {
        fixUp(v, before);
        status.erase(inStatus_[before]);
        const std::uint32_t west = westOf(placeOf(v));
        if (west != std::numeric_limits<std::uint32_t>::max()) {
          fixUp(v, west);
          helper_[west] = v;
        } else {
          flat_ = true;
        }
        break;
      }
      case Kind::Regular:
        if (rank_[before] < rank_[v]) {
          // Going down the west side: the inside lies east.
          // v's own edge takes the place of the one ending at v.
          fixUp(v, before);
          insert(v, status.erase(inStatus_[before]));
        } else {
          const std::uint32_t west = westOf(placeOf(v));
          if (west != std::numeric_limits<std::uint32_t>::max()) {
            fixUp(v, west);
            helper_[west] = v;
          } else {
            flat_ = true;
          }
        }
        break;
    }
  }
}

void MonotoneTriangulator::Emit(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::vector<std::uint32_t>& out) {
  double area = Area(a, b, c);
  if (area < 0.0) {
    std::swap(b, c);
    area = -area;
  }
  if (!(area > 0.0)) flat_ = true;
  emittedArea_ += area;
  out.push_back(vertices_[a].index);
  out.push_back(vertices_[b].index);
  out.push_back(vertices_[c].index);
}

// One monotone part in face_ (anticlockwise): its two chains merged from top
// to bottom, then triangles cut off a stack of corners not yet used.
bool MonotoneTriangulator::TriangulateMonotone(std::vector<std::uint32_t>& out) {
  const std::size_t k = face_.size();
  if (k < 3) return false;
  if (k == 3) {
    Emit(face_[0], face_[1], face_[2], out);
    return true;
  }
  if (k == 4) {
    // Most parts of a jagged outline are four corners: cut along whichever
    // diagonal leaves two triangles that both turn the right way (such a
    // diagonal runs inside). Only when neither does, the general walk.
    const std::uint32_t a = face_[0], b = face_[1], c = face_[2], d = face_[3];
    if (Area(a, b, c) > 0.0 && Area(a, c, d) > 0.0) {
      Emit(a, b, c, out);
      Emit(a, c, d, out);
      return true;
    }
    if (Area(b, c, d) > 0.0 && Area(b, d, a) > 0.0) {
      Emit(b, c, d, out);
      Emit(b, d, a, out);
      return true;
    }
  }
  std::size_t top = 0, bottom = 0;
  for (std::size_t i = 1; i < k; ++i) {
    if (rank_[face_[i]] < rank_[face_[top]]) top = i;
    if (rank_[face_[i]] > rank_[face_[bottom]]) bottom = i;
  }
  // Forward from the top runs down the west chain, backward down the east one.
  chainOrder_.clear();
  onLeft_.clear();
  chainOrder_.push_back(face_[top]);
  onLeft_.push_back(1);
  std::size_t west = (top + 1) % k, east = (top + k - 1) % k;
  while (west != bottom || east != bottom) {
    if (west != bottom && (east == bottom || rank_[face_[west]] < rank_[face_[east]])) {
      chainOrder_.push_back(face_[west]);
      onLeft_.push_back(1);
      west = (west + 1) % k;
    } else {
      chainOrder_.push_back(face_[east]);
      onLeft_.push_back(0);
      east = (east + k - 1) % k;
    }
  }
  chainOrder_.push_back(face_[bottom]);
  onLeft_.push_back(1);
  // Chains must descend, or the part was not monotone.
  for (std::size_t i = 1; i < k; ++i)
    if (rank_[chainOrder_[i - 1]] > rank_[chainOrder_[i]]) return false;

  stack_.clear();
  stack_.push_back(0);
  stack_.push_back(1);
  for (std::size_t j = 2; j + 1 < k; ++j) {
    if (onLeft_[j] != onLeft_[stack_.back()]) {
      for (std::size_t i = 0; i + 1 < stack_.size(); ++i)
        Emit(chainOrder_[j], chainOrder_[stack_[i]], chainOrder_[stack_[i + 1]], out);
      stack_.clear();
      stack_.push_back(j - 1);
      stack_.push_back(j);
      continue;
    }
    std::size_t last = stack_.back();
    stack_.pop_back();
    while (!stack_.empty()) {
      const std::uint32_t u = chainOrder_[j], l = chainOrder_[last], t = chainOrder_[stack_.back()];
      // The corner at `last` is convex, so the diagonal from u to t runs inside.
      const double turn = onLeft_[j] ? Area(t, l, u) : Area(u, l, t);
      if (!(turn > 0.0)) break;
      Emit(u, l, t, out);
      last = stack_.back();
      stack_.pop_back();
    }
    stack_.push_back(last);
    stack_.push_back(j);
  }
  for (std::size_t i = 0; i + 1 < stack_.size(); ++i)
    Emit(chainOrder_[k - 1], chainOrder_[stack_[i]], chainOrder_[stack_[i + 1]], out);
  return true;
}

// The rings and the diagonals as one planar graph: each face left of a ring
// edge or of a diagonal is a monotone part.
bool MonotoneTriangulator::TriangulateFaces(std::vector<std::uint32_t>& out) {
  const auto n = static_cast<std::uint32_t>(vertices_.size());
  neighbourStart_.assign(n + 2, 0);
  for (std::uint32_t v = 0; v < n; ++v) neighbourStart_[v + 2] += 2;
  for (const auto& [a, b] : diagonals_) {
    ++neighbourStart_[a + 2];
    ++neighbourStart_[b + 2];
  }
  for (std::size_t i = 2; i < neighbourStart_.size(); ++i) neighbourStart_[i] += neighbourStart_[i - 1];
  neighbours_.resize(neighbourStart_[n + 1]);
  for (std::uint32_t v = 0; v < n; ++v) {
    neighbours_[neighbourStart_[v + 1]++] = vertices_[v].next;
    neighbours_[neighbourStart_[v + 1]++] = vertices_[v].prev;
  }
  for (const auto& [a, b] : diagonals_) {
    neighbours_[neighbourStart_[a + 1]++] = b;
    neighbours_[neighbourStart_[b + 1]++] = a;
  }
  // Anticlockwise round the corners that have diagonals. The inside lies
  // left of both ring edges, so every diagonal leaves a corner inside the
  // wedge that runs anticlockwise from the next corner to the previous one:
  // next, the diagonals in the order they leave, previous. Each corner's
  // neighbours came in as next, previous, diagonals.
  for (std::uint32_t v = 0; v < n; ++v) {
    const std::uint32_t begin = neighbourStart_[v], end = neighbourStart_[v + 1];
    if (end - begin <= 2) continue;
    const std::uint32_t prev = neighbours_[begin + 1];
    if (end - begin > 3) {
      const Vertex& at = vertices_[v];
      const Vertex& next = vertices_[neighbours_[begin]];
      const double nx = next.x - at.x, ny = next.y - at.y;
      // Whether a direction lies in the half turn anticlockwise from next.
      const auto firstHalf = [&](std::uint32_t w) {
        const double dx = vertices_[w].x - at.x, dy = vertices_[w].y - at.y;
        const double cross = nx * dy - ny * dx;
        return cross > 0.0 || (cross == 0.0 && nx * dx + ny * dy < 0.0);
      };
      const auto leavesFirst = [&](std::uint32_t a, std::uint32_t b) {
        const bool ha = firstHalf(a), hb = firstHalf(b);
        if (ha != hb) return ha;
        const Vertex &p = vertices_[a], &q = vertices_[b];
        return (p.x - at.x) * (q.y - at.y) - (p.y - at.y) * (q.x - at.x) > 0.0;
      };
      // Few diagonals each: sorted in place.
      for (std::uint32_t i = begin + 3; i < end; ++i) {
        const std::uint32_t d = neighbours_[i];
        std::uint32_t j = i;
        for (; j > begin + 2 && leavesFirst(d, neighbours_[j - 1]); --j) neighbours_[j] = neighbours_[j - 1];
        neighbours_[j] = d;
      }
    }
    for (std::uint32_t i = begin + 1; i + 1 < end; ++i) neighbours_[i] = neighbours_[i + 1];
    neighbours_[end - 1] = prev;
  }
  walked_.assign(neighbours_.size(), 0);
  const auto slotOf = [&](std::uint32_t v, std::uint32_t w) {
    for (std::uint32_t i = neighbourStart_[v]; i < neighbourStart_[v + 1]; ++i)
      if (neighbours_[i] == w) return i;
    return std::numeric_limits<std::uint32_t>::max();
  };
  const auto walk = [&](std::uint32_t from, std::uint32_t slot) {
    face_.clear();
    std::uint32_t u = from;
    while (!walked_[slot]) {
      walked_[slot] = 1;
      face_.push_back(u);
      const std::uint32_t v = neighbours_[slot];
      // At v, the next neighbour clockwise from u keeps the face on the left.
      const std::uint32_t begin = neighbourStart_[v];
      // Along the ring, u is v's previous corner, the last of its neighbours.
      const std::uint32_t back = u == vertices_[v].prev ? neighbourStart_[v + 1] - 1 : slotOf(v, u);
      if (back == std::numeric_limits<std::uint32_t>::max()) return false;
      slot = back > begin ? back - 1 : neighbourStart_[v + 1] - 1;
      u = v;
      if (face_.size() > vertices_.size()) return false;
    }
    return u == from && TriangulateMonotone(out);
  };
  for (std::uint32_t v = 0; v < n; ++v) {
    const std::uint32_t slot = neighbourStart_[v];  // towards the next corner, always the first
    if (!walked_[slot] && !walk(v, slot)) return false;
  }
  for (const auto& [a, b] : diagonals_) {
    const std::uint32_t ab = slotOf(a, b), ba = slotOf(b, a);
    if (!walked_[ab] && !walk(a, ab)) return false;
    if (!walked_[ba] && !walk(b, ba)) return false;
  }
  return true;
}

bool MonotoneTriangulator::Triangulate(const glm::dvec2* points, std::size_t count, const std::uint32_t* holeStarts,
                                       std::size_t holeCount, bool keepCollinearPoints,
                                       std::vector<std::uint32_t>& out) {
  vertices_.clear();
  diagonals_.clear();
  rings_ = 0;
  flat_ = false;
  emittedArea_ = 0.0;
  if (count < 3 || count > std::numeric_limits<std::uint32_t>::max() / 8) return false;
  const std::size_t outerEnd = holeCount > 0 ? std::min<std::size_t>(holeStarts[0], count) : count;
  if (!BuildRing(points, 0, static_cast<std::uint32_t>(outerEnd), true, keepCollinearPoints)) return false;
  for (std::size_t h = 0; h < holeCount; ++h) {
    const std::size_t begin = holeStarts[h];
    const std::size_t end = h + 1 < holeCount ? std::min<std::size_t>(holeStarts[h + 1], count) : count;
    if (begin < outerEnd || begin >= end) continue;
    if (!BuildRing(points, static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end), false,
                   keepCollinearPoints))
      return false;
  }
  ringArea_ = 0.0;
  for (std::uint32_t v = 0; v < vertices_.size(); ++v) {
    const Vertex& a = vertices_[v];
    const Vertex& b = vertices_[a.next];
    ringArea_ += a.x * b.y - a.y * b.x;
  }
  Sweep();
  if (flat_) return false;
  const std::size_t before = out.size();
  const std::size_t expectedTriangles = vertices_.size() + 2 * rings_ - 4;
  out.reserve(before + 3 * expectedTriangles);
  // A triangulation of n corners in r rings has n + 2(r - 1) triangles, and
  // covers the rings' area: anything else means the sweep met a degenerate
  // ring and the caller should clip ears instead.
  const std::size_t expected = vertices_.size() + 2 * rings_ - 4;
  if (!TriangulateFaces(out) || flat_ || (out.size() - before) / 3 != expected ||
      std::abs(emittedArea_ - ringArea_) > 1e-10 * std::abs(ringArea_)) {
    out.resize(before);
    return false;
  }
  return true;
}

}  // namespace eng
