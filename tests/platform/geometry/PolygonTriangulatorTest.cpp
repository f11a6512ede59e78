// The triangulator on a table of outlines: the triangles must cover the
// polygon exactly (area of the outline minus the holes), lie inside it, and
// with collinear points kept, meet the outline edge for edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/geometry/MonotoneTriangulator.h"
#include "platform/geometry/PolygonTriangulator.h"

namespace {

using Ring = std::vector<glm::dvec2>;
constexpr double kPi = 3.14159265358979323846;

struct Outline {
  std::string name;
  Ring outer;
  std::vector<Ring> holes;
};

Ring Circle(glm::dvec2 centre, double radius, int n, bool clockwise = false) {
  Ring r;
  for (int i = 0; i < n; ++i) {
    const double a = 2.0 * kPi * i / n * (clockwise ? -1.0 : 1.0);
    r.push_back(centre + radius * glm::dvec2(std::cos(a), std::sin(a)));
  }
  return r;
}

Ring Reversed(Ring r) { return Ring(r.rbegin(), r.rend()); }

// A square spiral arm: a long, thin, very concave outline.
Ring Spiral(int turns) {
  Ring inner, outer;
  for (int i = 0; i <= turns * 32; ++i) {
    const double a = i * (2.0 * kPi / 32.0);
    const double r = 1.0 + a * 0.5;
    outer.push_back({(r + 0.3) * std::cos(a), (r + 0.3) * std::sin(a)});
    inner.push_back({r * std::cos(a), r * std::sin(a)});
  }
  Ring ring(outer.begin(), outer.end());
  ring.insert(ring.end(), inner.rbegin(), inner.rend());
  return ring;
}

// A base bar with teeth standing up from it.
Ring Comb(int teeth) {
  Ring r{{0, 0}, {teeth * 2.0, 0}, {teeth * 2.0, 1}};
  for (int t = teeth - 1; t >= 0; --t) {
    r.push_back({t * 2.0 + 1.0, 1.0});
    r.push_back({t * 2.0 + 1.0, 5.0});
    r.push_back({t * 2.0, 5.0});
    r.push_back({t * 2.0, 1.0});
  }
  return r;
}

std::vector<Outline> Outlines() {
  std::vector<Outline> cases;
  cases.push_back({"triangle", {{0, 0}, {1, 0}, {0, 1}}, {}});
  cases.push_back({"square clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {}});
  cases.push_back({"convex 100-gon", Circle({0, 0}, 2.0, 100), {}});
  cases.push_back({"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, {}});
  cases.push_back({"U shape", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, {}});
  cases.push_back({"comb", Comb(20), {}});
  cases.push_back({"collinear points on every side",
                   {{0, 0}, {0.5, 0}, {1, 0}, {1, 0.25}, {1, 0.5}, {1, 1}, {0.5, 1}, {0, 1}, {0, 0.5}},
                   {}});
  cases.push_back({"duplicate points", {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}, {0, 0}}, {}});
  cases.push_back({"spiral", Spiral(3), {}});
  cases.push_back({"square with a hole", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{{1, 1}, {3, 1}, {3, 3}, {1, 3}}}});
  cases.push_back({"hole wound the same way as the outline",
                   {{0, 0}, {4, 0}, {4, 4}, {0, 4}},
                   {Reversed({{1, 1}, {1, 3}, {3, 3}, {3, 1}})}});
  cases.push_back({"ring", Circle({0, 0}, 2.0, 64), {Circle({0, 0}, 1.0, 48, true)}});
  cases.push_back({"hole with collinear points",
                   {{0, 0}, {4, 0}, {4, 4}, {0, 4}},
                   {{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {1, 2}}}});
  cases.push_back({"hole touching a corner of another", {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
                   {{{1, 1}, {3, 1}, {3, 3}, {1, 3}}, {{3, 3}, {5, 3}, {5, 5}, {3, 5}}}});
  {
    // A reflex corner lying on the diagonal that would cut off its neighbour
    // as an ear: that ear must not be cut. Every starting corner, as the
    // clipper starts where the ring does.
    const Ring arrow{{0, 0}, {4, 0}, {4, 4}, {2, 2}, {0, 4}};
    for (std::size_t r = 0; r < arrow.size(); ++r) {
      Ring turned(arrow.begin() + static_cast<std::ptrdiff_t>(r), arrow.end());
      turned.insert(turned.end(), arrow.begin(), arrow.begin() + static_cast<std::ptrdiff_t>(r));
      cases.push_back({"reflex corner on a diagonal, from corner " + std::to_string(r), turned, {}});
    }
  }
  // A hole whose corner touches the outline where the bridge ray meets it.
  cases.push_back({"hole touching the outline", {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 2}}, {{{0, 2}, {2, 3}, {2, 1}}}});
  {
    // Two lobes pinched at one corner that lies on the bottom edge: the ear
    // across that edge would cover the notch between the lobes.
    const Ring pinched{{0, 0}, {4, 0}, {4, 3}, {3, 3}, {2, 0}, {1, 3}, {0, 3}};
    for (std::size_t r = 0; r < pinched.size(); ++r) {
      Ring turned(pinched.begin() + static_cast<std::ptrdiff_t>(r), pinched.end());
      turned.insert(turned.end(), pinched.begin(), pinched.begin() + static_cast<std::ptrdiff_t>(r));
      cases.push_back({"corner pinched onto an edge, from corner " + std::to_string(r), turned, {}});
    }
  }
  // Two holes bridged to one spike tip from either side of each other's
  // bridge: the second must join the copy of the tip that faces it.
  cases.push_back({"two holes bridged to one corner",
                   {{10, 0}, {100, 0}, {100, 100}, {60, 100}, {50, 60}, {40, 100}, {0, 100}},
                   {{{70, 55}, {76, 53}, {76, 58}}, {{80, 50}, {90, 40}, {90, 60}}}});
  {
    // A strip of tents over notches: each tent's base runs through the tip
    // of the notch below it, at the bottom of the tent's box. Long enough
    // for the clipper's grid of blocking corners.
    Ring strip;
    const int tents = 20;
    for (int k = 0; k < tents; ++k) {
      strip.push_back({4.0 * k, -2.0});
      strip.push_back({4.0 * k + 2.0, 0.0});
    }
    strip.push_back({4.0 * tents, -2.0});
    strip.push_back({4.0 * tents, 0.0});
    for (int k = tents - 1; k >= 0; --k) {
      strip.push_back({4.0 * k + 2.0, 2.0});
      strip.push_back({4.0 * k, 0.0});
    }
    cases.push_back({"tents over notches", strip, {}});
  }
  {
    Outline many{"many holes", Circle({0, 0}, 10.0, 200), {}};
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 5; ++j) many.holes.push_back(Circle({-6.0 + 3.0 * i, -6.0 + 3.0 * j}, 0.8, 12));
    cases.push_back(many);
  }
  {
    Outline big{"10000 points with holes", Circle({0, 0}, 100.0, 9000), {}};
    for (int i = 0; i < 10; ++i) big.holes.push_back(Circle({-60.0 + 13.0 * i, 5.0 * (i % 3)}, 4.0, 100));
    cases.push_back(big);
  }
  return cases;
}

double AbsArea(const Ring& r) { return std::abs(eng::RingArea(r.data(), r.size())); }

bool InsideRing(const Ring& r, glm::dvec2 p) {
  bool inside = false;
  for (std::size_t i = 0, j = r.size() - 1; i < r.size(); j = i++)
    if ((r[i].y > p.y) != (r[j].y > p.y) &&
        p.x < (r[j].x - r[i].x) * (p.y - r[i].y) / (r[j].y - r[i].y) + r[i].x)
      inside = !inside;
  return inside;
}

struct Flat {
  std::vector<glm::dvec2> points;
  std::vector<std::uint32_t> starts;
};

Flat Flatten(const Outline& o) {
  Flat f{o.outer, {}};
  for (const Ring& h : o.holes) {
    f.starts.push_back(static_cast<std::uint32_t>(f.points.size()));
    f.points.insert(f.points.end(), h.begin(), h.end());
  }
  return f;
}

double Twice(glm::dvec2 a, glm::dvec2 b, glm::dvec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// p strictly inside the counter-clockwise triangle (a, b, c), by more than
// a rounding margin from each edge.
bool StrictlyInside(glm::dvec2 a, glm::dvec2 b, glm::dvec2 c, glm::dvec2 p) {
  const auto clear = [](glm::dvec2 u, glm::dvec2 v, glm::dvec2 q) {
    return Twice(u, v, q) > 1e-9 * glm::length(v - u) * (1.0 + glm::length(q));
  };
  return clear(a, b, p) && clear(b, c, p) && clear(c, a, p);
}

// Checked against rules of their own, not the triangulator's: no triangle
// repeats a corner or has no area or runs clockwise, each lies inside the
// outline and outside the holes, no two overlap (points well inside one
// triangle lie in no other), and the areas add up to the polygon's.
void ExpectCovers(const Outline& o, const std::vector<std::uint32_t>& tris, const Flat& f) {
  double expected = AbsArea(o.outer);
  for (const Ring& h : o.holes) expected -= AbsArea(h);
  ASSERT_EQ(tris.size() % 3, 0u);
  double area = 0.0;
  glm::dvec2 lo(1e300), hi(-1e300);
  for (const glm::dvec2& p : f.points) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  const double size = std::max(hi.x - lo.x, hi.y - lo.y);
  int failures = 0;
  for (std::size_t t = 0; t < tris.size() && failures < 5; t += 3) {
    ASSERT_LT(tris[t], f.points.size());
    ASSERT_LT(tris[t + 1], f.points.size());
    ASSERT_LT(tris[t + 2], f.points.size());
    if (tris[t] == tris[t + 1] || tris[t + 1] == tris[t + 2] || tris[t + 2] == tris[t]) {
      ADD_FAILURE() << "triangle " << t / 3 << " repeats a corner";
      ++failures;
    }
    const glm::dvec2 a = f.points[tris[t]], b = f.points[tris[t + 1]], c = f.points[tris[t + 2]];
    const double twice = Twice(a, b, c);
    if (!(twice > 1e-14 * size * size)) {
      ADD_FAILURE() << "triangle " << t / 3 << " is flat or wound clockwise (" << twice << ")";
      ++failures;
    }
    area += twice / 2.0;
    const glm::dvec2 centre = (a + b + c) / 3.0;
    if (!InsideRing(o.outer, centre)) {
      ADD_FAILURE() << "triangle " << t / 3 << " outside the outline";
      ++failures;
    }
    for (const Ring& h : o.holes)
      if (InsideRing(h, centre)) {
        ADD_FAILURE() << "triangle " << t / 3 << " in a hole";
        ++failures;
      }
  }
  EXPECT_NEAR(area, expected, 1e-9 * std::max(1.0, expected));
  // Overlaps: every triangle filed in the grid cells its box covers; the
  // centre and the points near each corner of every triangle may lie in no
  // other triangle.
  const std::size_t count = tris.size() / 3;
  if (count == 0 || !(size > 0.0)) return;
  const int cells = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(count))));
  const auto cell = [&](double v, double from) {
    return std::clamp(static_cast<int>((v - from) / size * cells), 0, cells - 1);
  };
  std::vector<std::vector<std::uint32_t>> grid(static_cast<std::size_t>(cells) * cells);
  for (std::uint32_t t = 0; t < count; ++t) {
    const glm::dvec2 a = f.points[tris[3 * t]], b = f.points[tris[3 * t + 1]], c = f.points[tris[3 * t + 2]];
    const glm::dvec2 tlo = glm::min(a, glm::min(b, c)), thi = glm::max(a, glm::max(b, c));
    for (int y = cell(tlo.y, lo.y); y <= cell(thi.y, lo.y); ++y)
      for (int x = cell(tlo.x, lo.x); x <= cell(thi.x, lo.x); ++x) grid[static_cast<std::size_t>(y) * cells + x].push_back(t);
  }
  for (std::uint32_t t = 0; t < count && failures < 5; ++t) {
    const glm::dvec2 a = f.points[tris[3 * t]], b = f.points[tris[3 * t + 1]], c = f.points[tris[3 * t + 2]];
    const glm::dvec2 centre = (a + b + c) / 3.0;
    for (const glm::dvec2 probe : {centre, a + (centre - a) * 0.1, b + (centre - b) * 0.1, c + (centre - c) * 0.1}) {
      for (const std::uint32_t other : grid[static_cast<std::size_t>(cell(probe.y, lo.y)) * cells + cell(probe.x, lo.x)]) {
        if (other == t) continue;
        if (StrictlyInside(f.points[tris[3 * other]], f.points[tris[3 * other + 1]], f.points[tris[3 * other + 2]], probe)) {
          ADD_FAILURE() << "triangles " << t << " and " << other << " overlap";
          ++failures;
          break;
        }
      }
    }
  }
}

TEST(PolygonTriangulator, CoversEveryOutlineExactly) {
  for (const bool sweep : {true, false}) {
    // One object, reused as the slicer does; without the sweep every ring is clipped ear by ear.
    eng::PolygonTriangulator triangulator({false, sweep});
    for (const Outline& o : Outlines()) {
      SCOPED_TRACE(o.name + (sweep ? "" : ", ears only"));
      const Flat f = Flatten(o);
      ExpectCovers(o, triangulator.Triangulate(f.points, f.starts), f);
    }
  }
}

// With collinear points kept, every outline edge is the edge of exactly one
// triangle and every other triangle edge is shared with its neighbour the
// other way round: the cap of a cut closes the mesh without T-junctions.
TEST(PolygonTriangulator, KeptCollinearPointsMeetTheOutlineEdgeForEdge) {
  for (const bool sweep : {true, false}) {
    eng::PolygonTriangulator triangulator({true, sweep});
    for (const Outline& o : Outlines()) {
      // A zero-length edge has no triangle; a corner pinched onto an edge
      // is a T-junction by shape.
      if (o.name == "duplicate points" || o.name.rfind("corner pinched", 0) == 0) continue;
      SCOPED_TRACE(o.name + (sweep ? "" : ", ears only"));
      const Flat f = Flatten(o);
      const std::vector<std::uint32_t>& tris = triangulator.Triangulate(f.points, f.starts);
      ExpectCovers(o, tris, f);
      // Points are told apart by place, as the slicer welds them: two holes
      // touching at a corner share that corner.
      std::map<std::pair<double, double>, std::uint32_t> places;
      std::vector<std::uint32_t> place(f.points.size());
      for (std::size_t i = 0; i < f.points.size(); ++i)
        place[i] = places.emplace(std::make_pair(f.points[i].x, f.points[i].y), static_cast<std::uint32_t>(i)).first->second;
      std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
      for (std::size_t t = 0; t < tris.size(); t += 3)
        for (int k = 0; k < 3; ++k) ++edges[{place[tris[t + k]], place[tris[t + (k + 1) % 3]]}];
      // The outline edges, run the way the triangles run them: the outer ring
      // counter-clockwise, the holes clockwise; they are added reversed.
      const auto addRing = [&](std::uint32_t begin, std::uint32_t end, bool ccw) {
        const bool isCcw = eng::RingArea(f.points.data() + begin, end - begin) > 0.0;
        for (std::uint32_t i = begin; i < end; ++i) {
          std::uint32_t a = i, b = i + 1 < end ? i + 1 : begin;
          if (isCcw != ccw) std::swap(a, b);
          ++edges[{place[b], place[a]}];
        }
      };
      addRing(0, f.starts.empty() ? static_cast<std::uint32_t>(f.points.size()) : f.starts[0], true);
      for (std::size_t h = 0; h < f.starts.size(); ++h)
        addRing(f.starts[h], h + 1 < f.starts.size() ? f.starts[h + 1] : static_cast<std::uint32_t>(f.points.size()),
                false);
      int unmatched = 0;
      for (const auto& [edge, n] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        if (back == edges.end() || back->second != n) ++unmatched;
      }
      EXPECT_EQ(unmatched, 0);
    }
  }
}

// The sweep alone (what large rings get), on every outline without points
// of two rings on one place: it must not need the ear clipper.
TEST(MonotoneTriangulator, SweepsEveryOrdinaryOutlineItself) {
  std::vector<Outline> outlines = Outlines();
  outlines.push_back({"spiral of 20 turns", Spiral(20), {}});
  {
    // A star with holes between its arms and in its middle.
    Outline star{"star with holes", {}, {}};
    for (int i = 0; i < 400; ++i) {
      const double a = 2.0 * kPi * i / 400;
      const double r = i % 2 == 0 ? 10.0 : 4.0;
      star.outer.push_back({r * std::cos(a), r * std::sin(a)});
    }
    for (int h = 0; h < 6; ++h)
      star.holes.push_back(Circle({2.5 * std::cos(h * kPi / 3), 2.5 * std::sin(h * kPi / 3)}, 0.6, 20, h % 2 == 0));
    outlines.push_back(star);
  }
  eng::MonotoneTriangulator sweep;
  for (const bool keep : {false, true})
    for (const Outline& o : outlines) {
      if (o.name == "duplicate points" || o.name == "hole touching a corner of another" ||
          o.name == "hole touching the outline" || o.name.rfind("corner pinched", 0) == 0)
        continue;
      SCOPED_TRACE(o.name + (keep ? ", collinear points kept" : ""));
      const Flat f = Flatten(o);
      std::vector<std::uint32_t> tris;
      ASSERT_TRUE(sweep.Triangulate(f.points.data(), f.points.size(), f.starts.data(), f.starts.size(), keep, tris));
      ExpectCovers(o, tris, f);
    }
}

// Outlines that cross themselves, with a hole bridged into them: nothing
// covers them exactly, but the clipper's last resorts walk round the bridge
// copies and must still give only proper triangles, no corner twice, none flat.
TEST(PolygonTriangulator, CrossedOutlinesWithAHoleGiveNoFlatTriangles) {
  const std::vector<Outline> crossed{
      {"crossed quad", {{0, 3}, {2, 2}, {0, 0}, {2, 3}}, {{{1, 1}, {2, 1}, {1, 2}}}},
      {"crossed quad with its hole on an edge", {{1, 2}, {0, 0}, {2, 1}, {2, 0}}, {{{1, 3}, {1, 0}, {2, 1}}}},
      {"crossed pentagon", {{1, 1}, {3, 3}, {3, 1}, {2, 0}, {2, 3}}, {{{3, 1}, {3, 3}, {2, 3}}}},
  };
  for (const bool keep : {false, true}) {
    eng::PolygonTriangulator triangulator({keep, false});
    for (const Outline& o : crossed) {
      SCOPED_TRACE(o.name + (keep ? ", collinear points kept" : ""));
      const Flat f = Flatten(o);
      const std::vector<std::uint32_t>& tris = triangulator.Triangulate(f.points, f.starts);
      ASSERT_EQ(tris.size() % 3, 0u);
      for (std::size_t t = 0; t < tris.size(); t += 3) {
        EXPECT_TRUE(tris[t] != tris[t + 1] && tris[t + 1] != tris[t + 2] && tris[t + 2] != tris[t])
            << "triangle " << t / 3 << " repeats a corner";
        EXPECT_NE(Twice(f.points[tris[t]], f.points[tris[t + 1]], f.points[tris[t + 2]]), 0.0)
            << "triangle " << t / 3 << " is flat";
      }
    }
  }
}

TEST(PolygonTriangulator, DropsCollinearPointsByDefault) {
  const auto tris = eng::TriangulatePolygon({{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0, 1}});
  EXPECT_EQ(tris.size(), 6u);  // two triangles: the midpoint is not used
}

TEST(PolygonTriangulator, DegenerateInputGivesNothingAndNoCrash) {
  EXPECT_TRUE(eng::TriangulatePolygon({}).empty());
  EXPECT_TRUE(eng::TriangulatePolygon({{0, 0}, {1, 1}}).empty());
  EXPECT_TRUE(eng::TriangulatePolygon({{0, 0}, {1, 1}, {2, 2}, {3, 3}}).empty());
  EXPECT_TRUE(eng::TriangulatePolygon({{1, 1}, {1, 1}, {1, 1}}).empty());
  const double nan = std::nan("");
  (void)eng::TriangulatePolygon({{0, 0}, {nan, 1}, {1, nan}, {0, 1}});
  // A self-crossing bow tie still comes back as triangles over its lobes.
  const auto bowtie = eng::TriangulatePolygon({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
  EXPECT_EQ(bowtie.size() % 3, 0u);
}

}  // namespace
