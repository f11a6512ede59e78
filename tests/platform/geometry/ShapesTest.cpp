// The shapes every model is made of: closed, facing outwards, and holding
// the volume geometry says they should.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "MeshChecks.h"
#include "platform/geometry/Ball.h"
#include "platform/geometry/Lathe.h"
#include "platform/geometry/MeshClosure.h"
#include "platform/geometry/MeshMeasure.h"
#include "platform/geometry/MeshWeld.h"
#include "platform/geometry/Prism.h"
#include "platform/geometry/RectSection.h"
#include "platform/geometry/RingSweep.h"
#include "platform/geometry/RoundedBox.h"
#include "platform/geometry/ShapeProblems.h"
#include "platform/geometry/Torus.h"
#include "platform/geometry/Tube.h"

namespace {

using namespace eng;
using eng::shape_checks::ShapeProblems;
using Mesh = eng::MeshData;

const float kPi = glm::pi<float>();

// Area of a regular n-gon of circumradius r: what an n-sided lathe encloses per unit height.
float PolygonArea(int n, float r) { return 0.5f * static_cast<float>(n) * r * r * std::sin(2.0f * kPi / static_cast<float>(n)); }

// Each row pairs a mesh with the volume worked out by formula, so the builder and the measure are
// checked against a number neither produced. SCOPED_TRACE puts the row's name on a failure, and
// since the checks are EXPECTs, one bad shape does not hide the rows after it.
TEST(ShapesTest, ShapesAreClosedOutwardAndHoldTheirVolume) {
  struct Case {
    const char* name;
    Mesh mesh;
    float volume;
    // A share of the expected volume, not an absolute amount. Flat facets enclose less than the
    // round shape the formula describes: a 64-sided ring has sin(a)/a of the circle's area with a
    // = 2 pi / 64, about 0.16 percent short, well within 0.01. Shapes with flat sides have no such
    // loss and get tighter limits.
    float relativeTolerance;
  };
  // Rounded box: the inner box grown by r (faces, quarter-round edges, ball corners).
  const glm::vec3 in(0.6f, 0.4f, 0.2f);
  const float rr = 0.05f;
  // Growing a box by rr adds a slab on each face, four quarter cylinders along each axis that make
  // one whole cylinder, and eight corner pieces that make one ball. Here that is 0.048 + 0.044 +
  // 0.0094 + 0.0005, about 0.102. The mesh below is asked for by its outer size, so it gets in
  // plus rr on both sides.
  const float roundedBoxVolume = in.x * in.y * in.z + 2.0f * rr * (in.x * in.y + in.y * in.z + in.z * in.x) +
                                 kPi * rr * rr * (in.x + in.y + in.z) + 4.0f / 3.0f * kPi * rr * rr * rr;
  const float hexR = 0.1f, coneR = 0.2f;
  // The hexagon is compared with the polygon's area, as a circle's would be about 17 percent too
  // large. The rectangular section takes half extents: 1 long, 0.2 by 0.1 across, so 0.02. The
  // star is ten equal triangles from the centre, each with sides 0.1 and 0.04 and a 36 degree
  // angle between them, times its thickness.
  const Case cases[] = {
      {"hexagonal lathe", Lathe({{hexR, 0.0f}, {hexR, 1.5f}}, 6, 30.0f), PolygonArea(6, hexR) * 1.5f, 1e-4f},
      {"cone lathe", Lathe({{0.0f, 0.0f}, {coneR, 0.6f}}, 64), kPi * coneR * coneR * 0.6f / 3.0f, 0.01f},
      {"oval lathe", Lathe({{0.1f, 0.0f}, {0.1f, 1.0f}}, 64, 0.0f, 1.0f, 0.5f), kPi * 0.1f * 0.05f, 0.01f},
      {"rounded box", RoundedBox(in + glm::vec3(2.0f * rr), rr, 8), roundedBoxVolume, 0.01f},
      {"square box", RoundedBox({1.0f, 2.0f, 3.0f}, 1e-4f, 1), 6.0f, 1e-3f},
      {"straight tube", Tube({{{0, 0, 0}, 0.05f, 0.05f}, {{0, 0, 1}, 0.05f, 0.05f}}, {48, 0, {0, 1, 0}, TubeEnd::Round, TubeEnd::Round, 16, 0}),
       kPi * 0.05f * 0.05f * 1.0f + 4.0f / 3.0f * kPi * 0.05f * 0.05f * 0.05f, 0.01f},
      {"flat-ended tube", Tube({{{0, 0, 0}, 0.1f, 0.05f}, {{1, 0, 0}, 0.1f, 0.05f}}, {64, 0, {0, 1, 0}, TubeEnd::Flat, TubeEnd::Flat, 1, 0}),
       kPi * 0.1f * 0.05f, 0.01f},
      {"torus", Torus(0.5f, 0.1f, 64, 32), 2.0f * kPi * kPi * 0.5f * 0.1f * 0.1f, 0.01f},
      {"ball", Ball(0.1f, 64, 48), 4.0f / 3.0f * kPi * 0.001f, 0.01f},
      {"rectangular section", RectSection({{0.0f, 0.1f, 0.05f}, {1.0f, 0.1f, 0.05f}}), 0.02f, 1e-3f},
      {"star prism", Prism(StarOutline(5, 0.1f, 0.04f), 0.02f),
       10.0f * 0.5f * 0.1f * 0.04f * std::sin(kPi / 5.0f) * 0.02f, 1e-3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty string means no problem was found; otherwise the text itself shows up in the
    // failure message.
    EXPECT_EQ(ShapeProblems(c.mesh), "");
    EXPECT_NEAR(MeshVolume(c.mesh), c.volume, c.volume * c.relativeTolerance);
  }
}

// A tube bent round a corner stays one closed skin.
TEST(ShapesTest, BentTubeAlongASmoothedPathStaysClosed) {
  // The path curls round in the xz plane and turns back in x at its last joint, while the radii
  // shrink from 0.06 to 0.045, so bending and tapering are tried together.
  const std::vector<TubePoint> joints = {
      {{0.0f, 0.0f, 0.0f}, 0.06f, 0.06f}, {{-0.2f, 0.0f, -0.05f}, 0.06f, 0.05f}, {{-0.3f, 0.0f, -0.2f}, 0.05f, 0.05f},
      {{-0.2f, 0.0f, -0.35f}, 0.045f, 0.045f}};
  const Mesh m = Tube(SmoothPath(joints, 6));
  EXPECT_EQ(ShapeProblems(m), "");
}

TEST(ShapesTest, ClosureCheckFindsHolesFlipsAndDuplicates) {
  const Mesh box = RoundedBox({1, 1, 1}, 0.1f, 2);
  // Each case below damages a fresh copy in one way, so its result only means something if the
  // untouched box passes; hence ASSERT.
  ASSERT_TRUE(CheckClosure(box).closed());

  Mesh holed = box;
  // Three indices are one triangle. Taking it away leaves each of its three edges with a single
  // neighbour, which gives exactly three open edges.
  holed.indices.resize(holed.indices.size() - 3);
  EXPECT_EQ(CheckClosure(holed).openEdges, 3u);

  Mesh flipped = box;
  // Swapping two corners reverses the triangle's winding. No edge goes missing, but its edges now
  // run the same way as in the triangles beside it, so the check has to look at direction and not
  // just count uses.
  std::swap(flipped.indices[1], flipped.indices[2]);
  EXPECT_FALSE(CheckClosure(flipped).closed());

  Mesh doubled = box;
  // The first triangle is added a second time, which puts extra uses on its edges. The range is
  // read from box because a vector must not be given its own iterators to insert from.
  doubled.indices.insert(doubled.indices.end(), box.indices.begin(), box.indices.begin() + 3);
  EXPECT_GT(CheckClosure(doubled).overusedEdges, 0u);

  // Split vertices (hard normals) do not open the surface: points count, not indices.
  Mesh shaded = box;
  ApplyCreaseNormals(shaded, 30.0f);
  // Makes sure vertices really were split; otherwise the closure check after it would prove
  // nothing new.
  EXPECT_GT(shaded.positions.size(), box.positions.size());
  EXPECT_TRUE(CheckClosure(shaded).closed());
}

// Per-vertex arrays that no longer belong to one vertex go, so the result is
// always a valid mesh.
TEST(ShapesTest, WeldingAndCreasesLeaveAValidMesh) {
  Mesh creased = Lathe({{0.1f, 0.0f}, {0.1f, 1.0f}}, 6, 30.0f);
  const std::size_t welded = creased.positions.size();
  // Both arrays are filled to the vertex count before the split, so they would be too short
  // afterwards if they were simply left in place.
  creased.uvs.assign(welded, glm::vec2(0.5f));
  creased.colors.assign(welded, glm::vec4(1.0f));
  ApplyCreaseNormals(creased, 40.0f);  // splits every corner of the hexagon
  EXPECT_GT(creased.positions.size(), welded);
  EXPECT_TRUE(creased.IsValid());

  Mesh m = creased;
  const std::size_t split = m.positions.size();
  // Filled again at the new count, so that welding has normals, uvs and colours to drop and the
  // emptiness check below is not met by arrays that were empty already.
  m.uvs.assign(split, glm::vec2(0.5f));
  m.colors.assign(split, glm::vec4(1.0f));
  WeldVertices(m);
  EXPECT_TRUE(m.IsValid());
  EXPECT_LT(m.positions.size(), split);
  // Vertices merged into one may have carried different values, so no single entry is right for
  // the result and the arrays are emptied.
  EXPECT_TRUE(m.normals.empty() && m.uvs.empty() && m.colors.empty());
  EXPECT_EQ(ShapeProblems(m), "");
}

TEST(ShapesTest, CreaseNormalsAreHardOnAHexagonAndSmoothOnARoundBarrel) {
  Mesh hex = Lathe({{0.1f, 0.0f}, {0.1f, 1.0f}}, 6, 30.0f);
  Mesh round = Lathe({{0.1f, 0.0f}, {0.1f, 1.0f}}, 28);
  // The 40 degree limit lies between the two shapes: neighbouring sides of the hexagon turn by 60
  // degrees and stay hard, while those of the 28-sided barrel turn by about 12.9 and are smoothed.
  // The right angle between side and end disc is hard on both.
  ApplyCreaseNormals(hex, 40.0f);
  ApplyCreaseNormals(round, 40.0f);
  ASSERT_EQ(hex.normals.size(), hex.positions.size());
  // Goes through the end discs as well as the sides. Every corner's normal must match its own
  // triangle's to within about 2.6 degrees, which a normal averaged over a 60 degree edge could
  // not do.
  for (std::size_t i = 0; i < hex.indices.size(); i += 3) {
    const auto& v = hex.positions;
    const std::uint32_t a = hex.indices[i], b = hex.indices[i + 1], c = hex.indices[i + 2];
    const glm::vec3 face = glm::normalize(glm::cross(v[b] - v[a], v[c] - v[a]));
    for (std::uint32_t k : {a, b, c}) EXPECT_GT(glm::dot(hex.normals[k], face), 0.999f);
  }
  // On the barrel's side the normal is near the radial direction, nearer
  // than to either face beside it (half a side's turn away).
  std::size_t sideCorners = 0;
  for (std::size_t i = 0; i < round.positions.size(); ++i) {
    const glm::vec3 radial(round.positions[i].x, 0.0f, round.positions[i].z);
    // Disc normals point along y and side normals lie across it, so 0.5 separates the two clearly.
    if (std::abs(round.normals[i].y) > 0.5f) continue;  // a disc's corner
    ++sideCorners;
    // The faces beside a corner are pi / 28, about 6.4 degrees, from the radial direction. The
    // limit is half of that, about 3.2 degrees, so a normal taken from just one face fails.
    EXPECT_GT(glm::dot(round.normals[i], glm::normalize(radial)), std::cos(kPi / 28.0f * 0.5f));
  }
  // Two rings of 28 corners, one side vertex each. More would mean the side had been split, and
  // none would mean the loop had tested nothing.
  EXPECT_EQ(sideCorners, 2u * 28u);
}

// The sink lambda captures nothing and reaches the list through this function; being static, the
// list lives on between calls.
std::vector<std::pair<ShapeProblemLevel, std::string>>& Reported() {
  static std::vector<std::pair<ShapeProblemLevel, std::string>> lines;
  return lines;
}

TEST(ShapesTest, DegenerateInputsSayWhyAndGiveNothing) {
  SetShapeProblemSink([](ShapeProblemLevel level, std::string_view line) { Reported().emplace_back(level, line); });
  EXPECT_TRUE(Tube({{{0, 0, 0}, 0.1f, 0.1f}, {{0, 0, 0}, 0.1f, 0.1f}}).indices.empty());
  EXPECT_TRUE(Prism({{0, 0}, {1, 0}}, 0.1f).indices.empty());
  // Both profile points have radius 0, so both rings are poles. The complaint comes from
  // SweepRings, which shows that the lathe is built on it.
  EXPECT_TRUE(Lathe({{0.0f, 0.0f}, {0.0f, 1.0f}}).indices.empty());
  // A pole in the middle of a row is left out; the surface still closes.
  Ring pole;
  pole.centre = {0.0f, 0.5f, 0.0f};
  Ring ring;
  ring.radiusU = ring.radiusV = 0.1f;
  std::vector<Ring> rings = {ring, pole, ring};
  // The third ring is a copy of the first and would lie on top of it until moved up to y = 1, with
  // the pole halfway between.
  rings[2].centre.y = 1.0f;
  EXPECT_EQ(ShapeProblems(SweepRings(rings, 8)), "");
  // Taken out before the comparison, so shapes built by later tests do not add to the list.
  SetShapeProblemSink(nullptr);
  const std::vector<std::pair<ShapeProblemLevel, std::string>> expected = {
      {ShapeProblemLevel::Error, "Tube: a path needs two distinct points"},
      {ShapeProblemLevel::Error, "Prism: an outline needs three points"},
      {ShapeProblemLevel::Error, "SweepRings: a surface needs two rings that are not both poles"},
      {ShapeProblemLevel::Warning, "SweepRings: a pole inside the row is skipped"}};
  // Compares level, text and order, so each call above must report exactly one line.
  EXPECT_EQ(Reported(), expected);
}

}  // namespace
