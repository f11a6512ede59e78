#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "platform/render/FillGeometry.h"

namespace {

using eng::render::BuildFill;
using eng::render::FillArea;
using eng::render::FillMethod;
using eng::render::FillSettings;

// For every fill kind, origin and direction, the covered area grows in
// proportion to the amount for the straight fills, and for the radial fills
// sweeps the whole picture at 1 and nothing at 0.
TEST(FillGeometryTest, AFullFillCoversThePictureAndAnEmptyOneNothing) {
  for (FillMethod m : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial90, FillMethod::Radial180,
                       FillMethod::Radial360})
    for (int origin = 0; origin < 4; ++origin)
      for (bool clockwise : {true, false}) {
        FillSettings s{m, origin, 1.0f, clockwise};
        EXPECT_NEAR(FillArea(BuildFill(s, 32.0f, 56.0f)), 32.0f * 56.0f, 1e-2f) << static_cast<int>(m) << origin;
        s.amount = 0.0f;
        EXPECT_TRUE(BuildFill(s, 32.0f, 56.0f).empty());
      }
}

TEST(FillGeometryTest, RadialFillsOfASquareGrowWithTheAngle) {
  // On a square: around its centre or a corner, equal angles cover equal
  // areas at the eighth-turn points; around an edge's middle, the first
  // eighth turn reaches the corner of a half-width triangle.
  struct Case {
    FillMethod method;
    float amount;
    float share;
  };
  for (const Case& c : {Case{FillMethod::Radial360, 0.125f, 0.125f}, Case{FillMethod::Radial360, 0.5f, 0.5f},
                        Case{FillMethod::Radial360, 0.875f, 0.875f}, Case{FillMethod::Radial90, 0.5f, 0.5f},
                        Case{FillMethod::Radial180, 0.5f, 0.5f}, Case{FillMethod::Radial180, 0.25f, 0.125f}})
    for (int origin = 0; origin < 4; ++origin) {
      const FillSettings s{c.method, origin, c.amount, origin % 2 == 0};
      EXPECT_NEAR(FillArea(BuildFill(s, 10.0f, 10.0f)), 100.0f * c.share, 1e-3f)
          << static_cast<int>(c.method) << " origin " << origin << " amount " << c.amount;
    }
}

TEST(FillGeometryTest, TheSweepStartsAtItsOriginAndTurnsTheWayAsked) {
  // A quarter of a 360 fill from the bottom: clockwise it covers the lower-left
  // quarter, counter-clockwise the lower-right.
  auto centroid = [](const FillSettings& s) {
    glm::vec2 sum(0.0f);
    float area = 0.0f;
    for (const auto& t : BuildFill(s, 10.0f, 10.0f)) {
      const glm::vec2 u = t.p[1] - t.p[0], v = t.p[2] - t.p[0];
      const float a = 0.5f * std::abs(u.x * v.y - u.y * v.x);
      sum += (t.p[0] + t.p[1] + t.p[2]) / 3.0f * a;
      area += a;
    }
    return sum / area;
  };
  const glm::vec2 cw = centroid({FillMethod::Radial360, 0, 0.25f, true});
  EXPECT_LT(cw.x, 5.0f);
  EXPECT_LT(cw.y, 5.0f);
  const glm::vec2 ccw = centroid({FillMethod::Radial360, 0, 0.25f, false});
  EXPECT_GT(ccw.x, 5.0f);
  EXPECT_LT(ccw.y, 5.0f);
  // A right-to-left horizontal fill keeps the right part.
  EXPECT_GT(centroid({FillMethod::Horizontal, 1, 0.3f, true}).x, 8.0f);
  // Uvs follow the corners: the picture is not stretched by the fill.
  for (const auto& t : BuildFill({FillMethod::Radial90, 2, 0.7f, false}, 32.0f, 56.0f))
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.uv[i], t.p[i] / glm::vec2(32.0f, 56.0f));
}

}  // namespace
