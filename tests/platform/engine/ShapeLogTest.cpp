// The shape builders have no log of their own: in the game their lines land
// in the engine's, like every other failure, once the log collects them.
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/geometry/Tube.h"

namespace {

TEST(ShapeLogTest, ShapeProblemsReachTheGameLog) {
  eng::Log::CollectShapeProblems();
  eng::Log::Clear();
  EXPECT_TRUE(eng::Tube({{{0, 0, 0}, 0.1f, 0.1f}}).indices.empty());
  EXPECT_TRUE(eng::Log::Contains("Tube: a path needs two distinct points", eng::LogLevel::Error));
  eng::Log::Clear();
}

}  // namespace
