#pragma once
// Triangulates a polygon with holes in O(n log n) whatever its shape: a sweep
// from top to bottom adds the diagonals that cut it into y-monotone parts
// (holes included, no bridges), and each part is triangulated in one pass
// down its two chains. Long concave outlines (spirals, combs), where ear
// clipping tests ever more corners per ear, cost no more than convex ones.
//
// Rings that are degenerate in ways the sweep cannot order (points of two
// rings on top of one another, edges crossing through rounding, spikes) make
// Triangulate return false, leaving the caller to use ear clipping instead.
// PolygonTriangulator does exactly that; use it rather than this class.
#include <cstddef>
#include <new>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include <glm/glm.hpp>

namespace eng {

class MonotoneTriangulator {
 public:
  // Same input as PolygonTriangulator::Triangulate. Appends three indices per
  // counter-clockwise triangle to `out` and returns true, or returns false
  // with `out` as it was.
  bool Triangulate(const glm::dvec2* points, std::size_t count, const std::uint32_t* holeStarts,
                   std::size_t holeCount, bool keepCollinearPoints, std::vector<std::uint32_t>& out);

 private:
  struct Vertex {
    double x, y;
    std::uint32_t index;  // into the caller's points
    std::uint32_t prev, next;
  };
  // Orders the edges crossing the sweep line from west to east. An edge is
  // named by its upper vertex; it runs to that vertex's next.
  struct EdgeOrder {
    using is_transparent = void;
    const MonotoneTriangulator* self;
    bool operator()(std::uint32_t a, std::uint32_t b) const;
    struct Point {
      std::uint32_t vertex;
    };
    bool operator()(std::uint32_t edge, Point p) const;
    bool operator()(Point p, std::uint32_t edge) const;
  };
  enum class Kind : std::uint8_t { Start, End, Split, Merge, Regular };
  // The sweep's tree nodes come from one buffer kept between calls, handed
  // out in turn and given back all at once: no allocation per edge.
  struct NodeArena {
    std::vector<std::max_align_t> store;
    std::size_t used = 0;
  };
  template <class T>
  struct ArenaAllocator {
    using value_type = T;
    NodeArena* arena;
    explicit ArenaAllocator(NodeArena* a) : arena(a) {}
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>& other) : arena(other.arena) {}  // NOLINT: rebinding
    T* allocate(std::size_t n) {
      const std::size_t units = (n * sizeof(T) + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
      if (arena->used + units > arena->store.size()) return static_cast<T*>(::operator new(n * sizeof(T)));
      T* at = reinterpret_cast<T*>(arena->store.data() + arena->used);
      arena->used += units;
      return at;
    }
    void deallocate(T* p, std::size_t) {
      const auto* unit = reinterpret_cast<const std::max_align_t*>(p);
      const std::less<const std::max_align_t*> before;
      if (before(unit, arena->store.data()) || !before(unit, arena->store.data() + arena->store.size()))
        ::operator delete(p);
    }
    template <class U>
    bool operator==(const ArenaAllocator<U>& other) const { return arena == other.arena; }
    template <class U>
    bool operator!=(const ArenaAllocator<U>& other) const { return arena != other.arena; }
  };
  using Status = std::set<std::uint32_t, EdgeOrder, ArenaAllocator<std::uint32_t>>;

  bool BuildRing(const glm::dvec2* points, std::uint32_t begin, std::uint32_t end, bool outer, bool keepCollinear);
  bool Above(std::uint32_t a, std::uint32_t b) const;
  double Area(std::uint32_t a, std::uint32_t b, std::uint32_t c) const;
  void Sweep();
  void AddDiagonal(std::uint32_t a, std::uint32_t b);
  bool TriangulateFaces(std::vector<std::uint32_t>& out);
  bool TriangulateMonotone(std::vector<std::uint32_t>& out);
  void Emit(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::vector<std::uint32_t>& out);

  std::vector<Vertex> vertices_;
  struct SortKey {
    double y;
    std::uint32_t vertex;
  };
  std::vector<SortKey> sortKeys_;
  std::vector<std::uint32_t> order_;  // vertices from top to bottom
  std::vector<std::uint32_t> rank_;   // each vertex's place in order_
  std::vector<Kind> kind_;
  std::vector<std::uint32_t> helper_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> diagonals_;
  // Where each edge sits in the sweep's west-to-east order.
  std::vector<Status::iterator> inStatus_;
  NodeArena arena_;
  // Faces: every vertex's neighbours (ring and diagonals), anticlockwise
  // where it has more than two.
  std::vector<std::uint32_t> neighbourStart_, neighbours_;
  std::vector<std::uint8_t> walked_;
  std::vector<std::uint32_t> face_, chainOrder_, stack_;
  std::vector<std::uint8_t> onLeft_;
  double ringArea_ = 0.0, emittedArea_ = 0.0;
  bool flat_ = false;  // a triangle of no area came out
  std::size_t rings_ = 0;
};

}  // namespace eng
