// Shared models: built once, the same meshes every time they are asked for.
#include <gtest/gtest.h>

#include "content/models/HandMeshes.h"
#include "content/models/ModelCache.h"
#include "content/models/PenMeshes.h"
#include "platform/engine/Log.h"

namespace {

using namespace content::models;

TEST(ModelCacheTest, HandsOutOneBuildPerModel) {
  const ColoredParts& pen = SharedPenParts(12);
  EXPECT_EQ(&SharedPenParts(12), &pen);
  EXPECT_EQ(pen.front().mesh, SharedPenParts(12).front().mesh);
  // A direct build has meshes of its own, so it is compared by positions: the cache must hand out
  // what the builder makes.
  const ColoredParts fresh = BuildPenMesh(12);
  ASSERT_EQ(pen.size(), fresh.size());
  for (std::size_t i = 0; i < pen.size(); ++i) EXPECT_EQ(pen[i].mesh->positions, fresh[i].mesh->positions);

  // Open and closed are kept apart.
  EXPECT_NE(&SharedHandParts(false, 5), &SharedHandParts(true, 5));
  // Kept per pose as well as per skin, so the closed hand too must come back as the same object.
  EXPECT_EQ(&SharedHandParts(true, 5), &SharedHandParts(true, 5));
}

TEST(ModelCacheTest, OutOfRangeLogsAndGivesTheFirst) {
  // Empties the shared log, so that an error from an earlier test cannot satisfy the checks below.
  eng::Log::Clear();
  EXPECT_EQ(&SharedPenParts(-3), &SharedPenParts(0));
  EXPECT_TRUE(eng::Log::Contains("SharedPenParts: no pen kind -3", eng::LogLevel::Error));
  // Skins run from 0 to 7, so 8 is the first one past the end. The fallback keeps the closed pose
  // asked for.
  EXPECT_EQ(&SharedHandParts(true, 8), &SharedHandParts(true, 0));
  EXPECT_TRUE(eng::Log::Contains("SharedHandParts: no skin 8", eng::LogLevel::Error));
}

}  // namespace
