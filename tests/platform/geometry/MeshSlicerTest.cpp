// The knife of the cut-food game: every piece must be a closed, outward mesh
// whose volumes add up to the food's, whatever the plane, with the cut face
// kept apart for its own material.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "TestShapes.h"
#include "platform/geometry/ClosedMesh.h"
#include "platform/geometry/MeshMeasure.h"
#include "platform/geometry/MeshSlicer.h"
#include "platform/geometry/PlaneThroughRays.h"

namespace {

using testshapes::kPi;

double CapArea(const eng::SlicePiece& piece) {
  eng::MeshData cap = piece.mesh;
  cap.indices.assign(piece.mesh.indices.begin() + static_cast<std::ptrdiff_t>(piece.capIndexStart),
                     piece.mesh.indices.end());
  return eng::MeshArea(cap);
}

// Closed, outward, and the cut face turned away from its piece.
void ExpectSoundPieces(const eng::SliceResult& cut, const eng::Plane& plane, double inputVolume) {
  double sum = 0.0;
  for (std::size_t p = 0; p < cut.pieces.size(); ++p) {
    SCOPED_TRACE("piece " + std::to_string(p));
    const eng::SlicePiece& piece = cut.pieces[p];
    ASSERT_TRUE(piece.mesh.IsValid());
    const eng::EdgeBalance balance = eng::CheckEdgeBalance(piece.mesh);
    EXPECT_TRUE(balance.Closed()) << balance.unmatchedEdges << " unmatched edges";
    const double volume = eng::MeshVolume(piece.mesh);
    EXPECT_GT(volume, 0.0);
    sum += volume;
    EXPECT_EQ(piece.capIndexStart % 3, 0u);
    const glm::vec3 capNormal = piece.side > 0 ? -plane.normal : plane.normal;
    for (std::size_t i = piece.capIndexStart; i < piece.mesh.indices.size(); i += 3) {
      const glm::vec3 a = piece.mesh.positions[piece.mesh.indices[i]];
      const glm::vec3 b = piece.mesh.positions[piece.mesh.indices[i + 1]];
      const glm::vec3 c = piece.mesh.positions[piece.mesh.indices[i + 2]];
      // Slivers may tip over by float rounding of their corners, no more.
      EXPECT_GE(glm::dot(glm::cross(b - a, c - a), capNormal), -1e-5f * glm::length(b - a) * glm::length(c - a))
          << "cap triangle faces its own piece";
      for (std::size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(glm::distance(piece.mesh.normals[piece.mesh.indices[i + k]], capNormal), 0.0f, 1e-6f);
    }
  }
  EXPECT_NEAR(sum, inputVolume, 1e-5 * std::abs(inputVolume));
}

TEST(MeshSlicer, TestShapesAreClosedAndOutward) {
  const std::pair<const char*, eng::MeshData> shapes[] = {
      {"box", testshapes::GridBox({0, 0, 0}, {1, 1, 1}, 3)}, {"sphere", testshapes::Sphere()},
      {"vase", testshapes::Vase()}, {"torus", testshapes::Torus()}, {"banana", testshapes::Banana()}};
  for (const auto& [name, mesh] : shapes) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(eng::IsClosedMesh(mesh));
    EXPECT_GT(eng::MeshVolume(mesh), 0.0);
  }
  // The check itself: a missing or a flipped triangle opens the surface.
  eng::MeshData open = testshapes::GridBox();
  open.indices.resize(open.indices.size() - 3);
  EXPECT_EQ(eng::CheckEdgeBalance(open).unmatchedEdges, 3u);
  eng::MeshData flipped = testshapes::GridBox();
  std::swap(flipped.indices[0], flipped.indices[1]);
  EXPECT_FALSE(eng::IsClosedMesh(flipped));
}

TEST(MeshSlicer, UnitCubeCutAtPointThree) {
  const eng::MeshData cube = testshapes::GridBox();
  const eng::Plane plane({1, 0, 0}, 0.3f);
  const eng::SliceResult cut = eng::SliceMesh(cube, plane);
  ASSERT_EQ(cut.pieces.size(), 2u);
  EXPECT_EQ(cut.pieces[0].side, 1);  // in front first
  EXPECT_NEAR(eng::MeshVolume(cut.pieces[0].mesh), 0.7, 1e-6);
  EXPECT_NEAR(eng::MeshVolume(cut.pieces[1].mesh), 0.3, 1e-6);
  EXPECT_NEAR(CapArea(cut.pieces[0]), 1.0, 1e-6);
  EXPECT_NEAR(CapArea(cut.pieces[1]), 1.0, 1e-6);
  ExpectSoundPieces(cut, plane, 1.0);
}

// Split points carry the mix of their edge's ends; the cap's uvs are the
// plane's own coordinates, so they are as far apart as the points are.
TEST(MeshSlicer, CutPointsInterpolateAndTheCapIsMappedFlat) {
  const eng::MeshData ball = testshapes::Sphere(1.0, 24, 12);
  const eng::Plane plane(glm::normalize(glm::vec3(0.3f, 1.0f, 0.2f)), 0.25f);
  const eng::SliceResult cut = eng::SliceMesh(ball, plane);
  ASSERT_EQ(cut.pieces.size(), 2u);
  for (const eng::SlicePiece& piece : cut.pieces) {
    const eng::MeshData& m = piece.mesh;
    for (std::size_t i = 0; i < piece.capIndexStart; ++i) {
      const std::uint32_t v = m.indices[i];
      const glm::vec3 p = m.positions[v];
      EXPECT_NEAR(m.uvs[v].x, p.x, 1e-5f);
      EXPECT_NEAR(m.uvs[v].y, p.y, 1e-5f);
      EXPECT_NEAR(glm::distance(glm::vec3(m.colors[v]), p), 0.0f, 1e-5f);
      EXPECT_GT(glm::dot(m.normals[v], glm::normalize(p)), 0.97f);
      EXPECT_NEAR(glm::length(m.normals[v]), 1.0f, 1e-5f);
    }
    const std::uint32_t first = m.indices[piece.capIndexStart];
    for (std::size_t i = piece.capIndexStart; i < m.indices.size(); ++i) {
      const std::uint32_t v = m.indices[i];
      EXPECT_NEAR(glm::distance(m.uvs[v], m.uvs[first]), glm::distance(m.positions[v], m.positions[first]), 1e-5f);
      EXPECT_EQ(m.colors[v], glm::vec4(1.0f));
    }
  }
}

TEST(MeshSlicer, TorusCutThroughItsHoleGivesARingShapedFace) {
  const double R = 1.0, r = 0.35;
  const eng::MeshData torus = testshapes::Torus(R, r, 64, 32);
  const eng::Plane plane({0, 1, 0}, 0.0f);
  const eng::SliceResult cut = eng::SliceMesh(torus, plane);
  ASSERT_EQ(cut.pieces.size(), 2u);
  ExpectSoundPieces(cut, plane, eng::MeshVolume(torus));
  // The face is the annulus between R - r and R + r, as polygons.
  const double outer = 0.5 * 64 * (R + r) * (R + r) * std::sin(2 * kPi / 64);
  const double inner = 0.5 * 64 * (R - r) * (R - r) * std::sin(2 * kPi / 64);
  EXPECT_NEAR(CapArea(cut.pieces[0]), outer - inner, 1e-4);
  EXPECT_NEAR(CapArea(cut.pieces[1]), outer - inner, 1e-4);
}

TEST(MeshSlicer, TorusCutAcrossGivesTwoHalfRingsWithTwoFacesEach) {
  const eng::MeshData torus = testshapes::Torus();
  const eng::Plane plane({1, 0, 0}, 0.0f);
  const eng::SliceResult cut = eng::SliceMesh(torus, plane);
  ASSERT_EQ(cut.pieces.size(), 2u);
  ExpectSoundPieces(cut, plane, eng::MeshVolume(torus));
  // Across the tube only on one side of the hole: two pieces each side.
  const eng::Plane offCentre({1, 0, 0}, 0.9f);
  const eng::SliceResult cap = eng::SliceMesh(torus, offCentre);
  ASSERT_EQ(cap.pieces.size(), 2u);
  ExpectSoundPieces(cap, offCentre, eng::MeshVolume(torus));
}

TEST(MeshSlicer, BananaCutLengthwiseHasAConcaveFace) {
  const eng::MeshData banana = testshapes::Banana();
  // Along the bend: the face is a crescent.
  const eng::Plane along({0, 0, 1}, 0.05f);
  const eng::SliceResult cut = eng::SliceMesh(banana, along);
  ASSERT_EQ(cut.pieces.size(), 2u);
  ExpectSoundPieces(cut, along, eng::MeshVolume(banana));
  EXPECT_GT(CapArea(cut.pieces[0]), 0.5);
  // Across both tips at once: the middle falls away from the two ends.
  const eng::Plane tips({0, 1, 0}, -1.6f);
  const eng::SliceResult ends = eng::SliceMesh(banana, tips);
  ASSERT_EQ(ends.pieces.size(), 3u);
  EXPECT_EQ(ends.pieces[0].side, 1);
  EXPECT_EQ(ends.pieces[1].side, 1);
  EXPECT_EQ(ends.pieces[2].side, -1);
  ExpectSoundPieces(ends, tips, eng::MeshVolume(banana));
}

TEST(MeshSlicer, TwoLumpsComeApartAsSeparatePieces) {
  const eng::MeshData lumps =
      testshapes::Join(testshapes::Sphere(1.0, 24, 12, {-2, 0, 0}), testshapes::Sphere(0.5, 24, 12, {2, 0, 0}));
  const double whole = eng::MeshVolume(lumps);
  const eng::Plane level({0, 1, 0}, 0.1f);
  const eng::SliceResult both = eng::SliceMesh(lumps, level);
  ASSERT_EQ(both.pieces.size(), 4u);
  ExpectSoundPieces(both, level, whole);
  // Cutting one lump leaves the other whole, a piece of its own behind the plane.
  const eng::Plane one({1, 0, 0}, 2.0f);
  const eng::SliceResult cut = eng::SliceMesh(lumps, one);
  ASSERT_EQ(cut.pieces.size(), 3u);
  ExpectSoundPieces(cut, one, whole);
  EXPECT_EQ(cut.pieces[1].CapTriangleCount(), 0u);  // the untouched lump comes first behind
  // As one piece a side when asked.
  eng::SliceOptions together;
  together.separateParts = false;
  EXPECT_EQ(eng::SliceMesh(lumps, one, together).pieces.size(), 2u);
}

// Two blocks sharing an edge: their sections touch at one point, which both
// loops pass through; each must still be closed on its own, and the blocks,
// touching only along that edge, are pieces of their own.
TEST(MeshSlicer, SectionsTouchingAtAPointAreBothCapped) {
  const eng::MeshData blocks =
      testshapes::Join(testshapes::GridBox({0, 0, 0}, {1, 1, 1}), testshapes::GridBox({1, 0, 1}, {2, 1, 2}));
  const eng::Plane plane({0, 1, 0}, 0.5f);
  const eng::SliceResult cut = eng::SliceMesh(blocks, plane);
  ASSERT_EQ(cut.pieces.size(), 4u);
  for (const eng::SlicePiece& piece : cut.pieces) {
    EXPECT_NEAR(eng::MeshVolume(piece.mesh), 0.5, 1e-6);
    EXPECT_NEAR(CapArea(piece), 1.0, 1e-6);
  }
  ExpectSoundPieces(cut, plane, 1.0 * 2.0);
}

// What lies on each side of a plane, worked out without the slicer: every
// triangle clipped to the side, and the divergence theorem about a point on
// the plane, where the cut face adds no volume. The cut face's area is the
// clipped surface's shadow on the plane.
struct SideMeasure {
  double volume = 0.0, capArea = 0.0;
};
SideMeasure MeasureSide(const eng::MeshData& mesh, const eng::Plane& plane, int side) {
  const glm::dvec3 n(plane.normal);
  const glm::dvec3 origin = n * double(plane.distance);
  SideMeasure m;
  for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
    std::vector<glm::dvec3> in, out;
    for (int k = 0; k < 3; ++k) in.push_back(glm::dvec3(mesh.positions[mesh.indices[t + k]]) - origin);
    for (std::size_t i = 0; i < in.size(); ++i) {
      const glm::dvec3 a = in[i], b = in[(i + 1) % in.size()];
      const double da = side * glm::dot(n, a), db = side * glm::dot(n, b);
      if (da >= 0.0) out.push_back(a);
      if ((da > 0.0 && db < 0.0) || (da < 0.0 && db > 0.0)) out.push_back(a + (b - a) * (da / (da - db)));
    }
    for (std::size_t i = 1; i + 1 < out.size(); ++i) {
      m.volume += glm::dot(out[0], glm::cross(out[i], out[i + 1])) / 6.0;
      m.capArea -= side * glm::dot(n, glm::cross(out[i] - out[0], out[i + 1] - out[0])) / 2.0;
    }
  }
  return m;
}

eng::MeshData TurnedInsideOut(eng::MeshData m) {
  for (std::size_t t = 0; t < m.indices.size(); t += 3) std::swap(m.indices[t + 1], m.indices[t + 2]);
  return m;
}

// Cubes standing corner to corner up a diagonal, each touching the next
// along one edge only.
eng::MeshData Stairs() {
  eng::MeshData m;
  for (int i = 0; i < 4; ++i)
    m = testshapes::Join(m, testshapes::GridBox({float(i), 0, float(i)}, {float(i + 1), 1, float(i + 1)}));
  return m;
}

// Shapes whose cuts went wrong once: a thin slab at the origin and far from
// it, a plane between two lumps, stairs whose steps touch along edges, an
// inside-out torus.
TEST(MeshSlicer, HardShapesGiveTheVolumesWorkedOutIndependently) {
  const eng::MeshData slab = testshapes::GridBox({0, 0, 0}, {1, 1, 1e-4f});
  const eng::MeshData farSlab = testshapes::GridBox({100, 100, 100}, {101, 101, 100.0001f});
  const eng::MeshData lumps =
      testshapes::Join(testshapes::GridBox({-3, 0, 0}, {-1, 1, 1}, 2), testshapes::GridBox({1, 0, 0}, {3, 1, 1}, 2));
  const eng::MeshData stairs = Stairs();
  const eng::MeshData insideOutTorus = TurnedInsideOut(testshapes::Torus());
  const eng::MeshData edgeToEdge =
      testshapes::Join(testshapes::GridBox({0, 0, 0}, {1, 1, 1}, 2), testshapes::GridBox({1, 0, 1}, {2, 1, 2}, 2));
  const eng::MeshData ringAndLump = testshapes::Join(testshapes::Torus(), testshapes::Sphere(0.5, 24, 12, {3, 0, 0}));
  const eng::MeshData lumpAndRing = testshapes::Join(testshapes::Sphere(0.5, 24, 12, {3, 0, 0}), testshapes::Torus());
  // The same stairs with their triangles in a shuffled order: the pieces
  // may not depend on it.
  eng::MeshData shuffledStairs = stairs;
  {
    std::mt19937 random(7);
    const std::size_t count = shuffledStairs.indices.size() / 3;
    for (std::size_t t = count - 1; t > 0; --t) {
      const std::size_t u = std::uniform_int_distribution<std::size_t>(0, t)(random);
      for (int k = 0; k < 3; ++k) std::swap(shuffledStairs.indices[3 * t + k], shuffledStairs.indices[3 * u + k]);
    }
  }
  struct Case {
    const char* name;
    const eng::MeshData& mesh;
    eng::Plane plane;
    std::size_t frontPieces, backPieces;
  };
  const Case cases[] = {
      {"slab across its thickness", slab, eng::Plane({0, 0, 1}, 0.00005f), 1, 1},
      {"slab, nearly parallel plane within reach of a corner", slab, eng::Plane({0.001f, 0, 1}, 0.0001015f), 1, 1},
      {"slab at 100 across its thickness", farSlab, eng::Plane({0, 0, 1}, 100.00005f), 1, 1},
      {"between two lumps", lumps, eng::Plane({1, 0, 0}, 0.0f), 0, 0},
      {"through one of two lumps", lumps, eng::Plane({1, 0, 0}, 2.0f), 1, 2},
      {"stairs across a step", stairs, eng::Plane({1, 0, 1}, 3.0f), 3, 2},
      {"shuffled stairs across a step", shuffledStairs, eng::Plane({1, 0, 1}, 3.0f), 3, 2},
      {"stairs along a step's face", stairs, eng::Plane({0, 0, 1}, 1.0f), 0, 0},
      {"two blocks edge to edge, sections touching at a corner", edgeToEdge, eng::Plane({0, 1, 0}, 0.5f), 2, 2},
      {"two blocks edge to edge, slanted", edgeToEdge, eng::Plane({0.2f, 1, 0.1f}, 0.6f), 2, 2},
      {"a ring beside a lump: a hole in one of two outlines", ringAndLump, eng::Plane({0, 1, 0}, 0.1f), 2, 2},
      {"a lump beside a ring", lumpAndRing, eng::Plane({0, 1, 0}, 0.1f), 2, 2},
      {"inside-out torus through its ring", insideOutTorus, eng::Plane({0, 0, 1}, 0.0f), 1, 1},
      {"inside-out torus through its hole", insideOutTorus, eng::Plane({0, 1, 0}, 0.1f), 1, 1},
  };
  eng::MeshSlicer slicer;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const eng::SliceResult cut = slicer.Slice(c.mesh, c.plane);
    std::size_t counts[2] = {0, 0};
    double volumes[2] = {0.0, 0.0}, caps[2] = {0.0, 0.0};
    for (const eng::SlicePiece& piece : cut.pieces) {
      const int si = piece.side > 0 ? 0 : 1;
      ++counts[si];
      volumes[si] += eng::MeshVolume(piece.mesh);
      caps[si] += CapArea(piece);
    }
    EXPECT_EQ(counts[0], c.frontPieces);
    EXPECT_EQ(counts[1], c.backPieces);
    if (c.frontPieces == 0) continue;
    const double whole = std::abs(eng::MeshVolume(c.mesh));
    ExpectSoundPieces(cut, c.plane, whole);
    const double turned = eng::MeshVolume(c.mesh) < 0.0 ? -1.0 : 1.0;  // measured the right way out
    for (int si = 0; si < 2; ++si) {
      SCOPED_TRACE(si == 0 ? "in front" : "behind");
      const SideMeasure truth = MeasureSide(c.mesh, c.plane, si == 0 ? 1 : -1);
      EXPECT_NEAR(volumes[si], turned * truth.volume, 1e-6 * whole + 1e-12);
      EXPECT_NEAR(caps[si], std::abs(truth.capArea), 1e-6 * std::abs(truth.capArea) + 1e-9);
    }
  }
}

TEST(MeshSlicer, PlanesThroughVerticesEdgesAndFaces) {
  const eng::MeshData box = testshapes::GridBox({0, 0, 0}, {1, 1, 1}, 4);
  struct Case {
    const char* name;
    eng::Plane plane;
    std::size_t pieces;
    double frontVolume;
  };
  const Case cases[] = {
      {"through a row of grid vertices", eng::Plane({1, 0, 0}, 0.5f), 2, 0.5},
      {"through two opposite edges", eng::Plane({1, 1, 0}, 1.0f), 2, 0.5},
      {"through two corners and a diagonal", eng::Plane({1, -1, 0}, 0.0f), 2, 0.5},
      {"through three corners", eng::Plane({1, 1, 1}, 1.0f), 2, 5.0 / 6.0},
      {"on a face", eng::Plane({1, 0, 0}, 1.0f), 0, 0.0},
      {"on a face, facing in", eng::Plane({-1, 0, 0}, 0.0f), 0, 0.0},
      {"touching an edge", eng::Plane({1, 1, 0}, 2.0f), 0, 0.0},
      {"touching a corner", eng::Plane({1, 1, 1}, 0.0f), 0, 0.0},
      {"missing it", eng::Plane({0, 1, 0}, 3.0f), 0, 0.0},
      {"within rounding of a face", eng::Plane({0, 0, 1}, 1.0f - 1e-7f), 0, 0.0},
      {"nearly parallel to a face", eng::Plane(glm::normalize(glm::vec3(1e-4f, 0, 1)), 0.5f), 2, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const eng::SliceResult cut = eng::SliceMesh(box, c.plane);
    ASSERT_EQ(cut.pieces.size(), c.pieces);
    EXPECT_EQ(cut.IsCut(), c.pieces >= 2);
    if (c.pieces == 0) continue;
    EXPECT_NEAR(eng::MeshVolume(cut.pieces[0].mesh), c.frontVolume, 1e-4);
    ExpectSoundPieces(cut, c.plane, 1.0);
  }
}

// Two blocks standing face to face on the plane: it runs between them and
// crosses neither, so it is no cut, like a plane between two lumps; a plane
// just above the meeting face cuts the upper block alone.
TEST(MeshSlicer, BlocksMeetingFaceToFaceOnThePlaneAreNoCut) {
  const eng::MeshData lower = testshapes::GridBox({0, 0, 0}, {2, 1, 1}, 2);
  const eng::MeshData upper = testshapes::GridBox({0, 0, 1}, {1, 1, 2}, 1);
  const eng::MeshData both = testshapes::Join(lower, upper);
  EXPECT_TRUE(eng::SliceMesh(both, eng::Plane({0, 0, 1}, 1.0f)).pieces.empty());
  const eng::Plane above({0, 0, 1}, 1.25f);
  const eng::SliceResult cut = eng::SliceMesh(both, above);
  ASSERT_EQ(cut.pieces.size(), 3u);
  EXPECT_NEAR(eng::MeshVolume(cut.pieces[0].mesh), 0.75, 1e-6);
  ExpectSoundPieces(cut, above, 3.0);
}

TEST(MeshSlicer, CollapsedAndRepeatedTrianglesInTheInputAreIgnored) {
  eng::MeshData box = testshapes::GridBox({0, 0, 0}, {1, 1, 1}, 2);
  const std::vector<std::uint32_t> first(box.indices.begin(), box.indices.begin() + 6);
  box.indices.insert(box.indices.end(), first.begin(), first.end());  // two triangles twice
  box.indices.insert(box.indices.end(), {box.indices[4], box.indices[5], box.indices[3]});  // rotated copy
  box.indices.insert(box.indices.end(), {0, 0, 1, 2, 2, 2});  // collapsed
  // Far-off corners that only a collapsed triangle uses, and one no triangle
  // uses: no piece may keep them (they would stretch its bounds).
  const auto far = static_cast<std::uint32_t>(box.positions.size());
  for (const glm::vec3 p : {glm::vec3(5), glm::vec3(5), glm::vec3(-5)}) {
    box.positions.push_back(p);
    if (!box.normals.empty()) box.normals.emplace_back(0, 1, 0);
    if (!box.uvs.empty()) box.uvs.emplace_back(0, 0);
    if (!box.colors.empty()) box.colors.emplace_back(1.0f);
  }
  box.indices.insert(box.indices.end(), {far, far + 1, 0});
  const eng::Plane plane(glm::normalize(glm::vec3(1, 0.5f, 0.25f)), 0.6f);
  const eng::SliceResult cut = eng::SliceMesh(box, plane);
  ASSERT_EQ(cut.pieces.size(), 2u);
  ExpectSoundPieces(cut, plane, 1.0);
  for (const eng::SlicePiece& piece : cut.pieces) {
    std::vector<bool> used(piece.mesh.positions.size(), false);
    for (const std::uint32_t i : piece.mesh.indices) used[i] = true;
    EXPECT_EQ(std::count(used.begin(), used.end(), false), 0);
    for (const glm::vec3& p : piece.mesh.positions) EXPECT_LE(glm::length(p), 2.0f);
  }
}

TEST(MeshSlicer, InvalidInputGivesNoPieces) {
  const eng::MeshData box = testshapes::GridBox();
  EXPECT_TRUE(eng::SliceMesh(box, eng::Plane(glm::vec3(0.0f), 1.0f)).pieces.empty());
  EXPECT_TRUE(eng::SliceMesh(eng::MeshData{}, eng::Plane({1, 0, 0}, 0.5f)).pieces.empty());
  eng::MeshData broken = box;
  broken.indices.push_back(99);
  EXPECT_TRUE(eng::SliceMesh(broken, eng::Plane({1, 0, 0}, 0.5f)).pieces.empty());
  eng::MeshData nan = box;
  nan.positions[0].x = std::nanf("");
  (void)eng::SliceMesh(nan, eng::Plane({1, 0, 0}, 0.5f));  // no crash; its triangles drop out
}

// Many planes through the bounding box of each shape: the pieces always
// close, face outwards and add up to the whole.
TEST(MeshSlicer, RandomPlanesThroughManyShapesKeepEveryPieceSound) {
  const std::pair<const char*, eng::MeshData> shapes[] = {
      {"sphere", testshapes::Sphere(1.0, 32, 16)},
      {"torus", testshapes::Torus()},
      {"vase", testshapes::Vase()},
      {"banana", testshapes::Banana()},
      {"grid box", testshapes::GridBox({-1, -1, -1}, {1, 1, 1}, 4)},
      {"two lumps", testshapes::Join(testshapes::Sphere(1.0, 16, 8, {-1.5f, 0, 0}), testshapes::Sphere(0.7, 16, 8, {1.5f, 0.3f, 0}))},
  };
  std::mt19937 random(20261224);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  eng::MeshSlicer slicer;
  int cuts = 0;
  for (const auto& [name, mesh] : shapes) {
    SCOPED_TRACE(name);
    const double whole = eng::MeshVolume(mesh);
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const glm::vec3& p : mesh.positions) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    for (int i = 0; i < 170; ++i) {
      glm::vec3 n(unit(random), unit(random), unit(random));
      if (i % 10 == 0) n = glm::vec3(0, 1, 0) + 1e-5f * n;  // nearly level
      if (glm::length(n) < 1e-3f) continue;
      const glm::vec3 through = lo + (hi - lo) * (glm::vec3(unit(random), unit(random), unit(random)) * 0.5f + 0.5f);
      const eng::Plane plane = eng::Plane::FromNormalAndPoint(n, through);
      SCOPED_TRACE("plane " + std::to_string(i));
      const eng::SliceResult cut = slicer.Slice(mesh, plane);
      if (cut.pieces.empty()) continue;
      ++cuts;
      ASSERT_GE(cut.pieces.size(), 2u);
      ExpectSoundPieces(cut, plane, whole);
      if (HasFailure()) return;
    }
  }
  EXPECT_GT(cuts, 500);
}

// A slicer remembers the meshes it cut lately. Cutting one mesh, others in
// between, and the same mesh again after it was changed in place must give
// just what a fresh slicer gives.
TEST(MeshSlicer, RememberedMeshesCutAsFreshOnes) {
  const auto same = [](const eng::SliceResult& a, const eng::SliceResult& b) {
    if (a.pieces.size() != b.pieces.size()) return false;
    for (std::size_t p = 0; p < a.pieces.size(); ++p) {
      const eng::SlicePiece &x = a.pieces[p], &y = b.pieces[p];
      if (x.side != y.side || x.capIndexStart != y.capIndexStart || x.mesh.indices != y.mesh.indices ||
          x.mesh.positions != y.mesh.positions || x.mesh.uvs != y.mesh.uvs)
        return false;
    }
    return true;
  };
  eng::MeshData sphere = testshapes::Sphere(1.0, 24, 12);
  const eng::MeshData torus = testshapes::Torus();
  const eng::Plane plane = eng::Plane::FromNormalAndPoint(glm::normalize(glm::vec3(0.2f, 1.0f, 0.1f)), {0, 0.1f, 0});
  eng::MeshSlicer slicer;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    EXPECT_TRUE(same(slicer.Slice(sphere, plane), eng::SliceMesh(sphere, plane)));
    EXPECT_TRUE(same(slicer.Slice(torus, plane), eng::SliceMesh(torus, plane)));
    // Changed in place, sizes kept: squashed, then two corners made one.
    for (glm::vec3& p : sphere.positions) p.y *= 0.5f;
    sphere.positions[5] = sphere.positions[6];
  }
  for (int i = 0; i < 6; ++i) {  // more meshes than it keeps
    const eng::MeshData lump = testshapes::Sphere(1.0 + 0.1 * i, 12 + i, 8);
    EXPECT_TRUE(same(slicer.Slice(lump, plane), eng::SliceMesh(lump, plane)));
  }
  EXPECT_TRUE(same(slicer.Slice(torus, plane), eng::SliceMesh(torus, plane)));
}

TEST(PlaneThroughRays, HoldsBothRays) {
  // A perspective eye: both rays start at the camera.
  const glm::vec3 eye(0.2f, 0.5f, 5.0f);
  const glm::vec3 da = glm::vec3(-1, 0.1f, 0) - eye, db = glm::vec3(1, -0.2f, 0.3f) - eye;
  const eng::Plane p = eng::PlaneThroughRays(eye, da, eye, db);
  ASSERT_TRUE(p.IsValid());
  for (float t : {0.0f, 0.5f, 1.0f, 3.0f}) {
    EXPECT_NEAR(p.SignedDistance(eye + t * da), 0.0f, 1e-5f);
    EXPECT_NEAR(p.SignedDistance(eye + t * db), 0.0f, 1e-5f);
  }
  // An orthographic camera: parallel rays from two points.
  const eng::Plane q = eng::PlaneThroughRays({-1, 0, 5}, {0, 0, -1}, {1, 0, 5}, {0, 0, -1});
  ASSERT_TRUE(q.IsValid());
  EXPECT_NEAR(std::abs(q.normal.y), 1.0f, 1e-6f);
  EXPECT_NEAR(q.distance, 0.0f, 1e-6f);
  // One ray twice, or no direction: no plane.
  EXPECT_FALSE(eng::PlaneThroughRays(eye, da, eye, da).IsValid());
  EXPECT_FALSE(eng::PlaneThroughRays(eye, glm::vec3(0.0f), eye, db).IsValid());
}

}  // namespace
