// The pen pieces built on the geometry library's shapes.
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include "MeshChecks.h"
#include "content/models/PenShapes.h"
#include "platform/engine/Log.h"
#include "platform/geometry/MeshMeasure.h"
#include "platform/geometry/Tube.h"

namespace {

using eng::shape_checks::ShapeProblems;
namespace pens = content::models::pens;

TEST(PenShapesTest, BallAndRectSectionAreClosedOutwardAndHoldTheirVolume) {
  const eng::MeshData ball = pens::Ball(0.1f, 64, 48);
  EXPECT_EQ(ShapeProblems(ball), "");
  EXPECT_NEAR(eng::MeshVolume(ball), 4.0f / 3.0f * glm::pi<float>() * 0.001f, 4.2e-3 * 0.01);
  // A straight section 0.2 x 0.1 across and 1 long.
  const eng::MeshData bar = pens::RectSection({{0.0f, 0.1f, 0.05f}, {1.0f, 0.1f, 0.05f}});
  EXPECT_EQ(ShapeProblems(bar), "");
  EXPECT_NEAR(eng::MeshVolume(bar), 0.02, 1e-5);
}

// The builders have no log of their own: in the game their lines land in the engine's.
TEST(PenShapesTest, ShapeProblemsReachTheGameLog) {
  eng::Log::Clear();
  EXPECT_TRUE(eng::Tube({{{0, 0, 0}, 0.1f, 0.1f}}).indices.empty());
  EXPECT_TRUE(eng::Log::Contains("Tube: a path needs two distinct points", eng::LogLevel::Error));
  eng::Log::Clear();
}

}  // namespace
