// The toolbox's sums against their closed forms, with the degenerate inputs
// that must come back as sound values rather than NaN or a crash.
#include <cmath>

#include <gtest/gtest.h>

#include "mathutil/CalcManager.h"
#include "mathutil/SystemCalc.h"
#include "mathutil/TrajectoryCalculate.h"

namespace {

using AXIS = CalcManager::AXIS;
constexpr float kPi = 3.14159265f;

void ExpectVec(const glm::vec3& got, const glm::vec3& want, float tolerance = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.z, want.z, tolerance);
}

TEST(CalcManagerGeometry, RangesIncludeTheirEndsOnlyWhenAsked) {
  EXPECT_TRUE(CalcManager::CheckRange(5, 5, 10));
  EXPECT_FALSE(CalcManager::CheckRange(5, 5, 10, false));
  EXPECT_TRUE(CalcManager::CheckRange(10.0f, 5.0f, 10.0f));
  EXPECT_FALSE(CalcManager::CheckRange(10.0f, 5.0f, 10.0f, false));
  EXPECT_TRUE(CalcManager::CheckRange(7, 5, 10, false));
  EXPECT_FALSE(CalcManager::CheckRange(11, 5, 10));
}

TEST(CalcManagerGeometry, AnglesAroundACentreRunClockwiseFromStraightUp) {
  const glm::vec3 c(2.0f, 3.0f, 0.0f);
  struct Case { glm::vec3 offset; float degrees; };
  const Case cases[] = {{{0, 1, 0}, 0.0f}, {{-1, 0, 0}, 90.0f}, {{0, -1, 0}, 180.0f}, {{1, 0, 0}, 270.0f}};
  for (const Case& k : cases) {
    float a = CalcManager::AngleUsingVec(c, c + k.offset);
    // The raw angle may come back negative, so a full turn is added first: -90 and 270 both pass
    // for the offset along +x.
    if (a < 0.0f) a += 360.0f;
    EXPECT_NEAR(a, k.degrees, 1e-3f);
  }
  EXPECT_TRUE(CalcManager::CheckRotArea(c, c + glm::vec3(-1, 0, 0), 45.0f, 135.0f));
  EXPECT_FALSE(CalcManager::CheckRotArea(c, c + glm::vec3(0, -1, 0), 45.0f, 135.0f));
}

TEST(CalcManagerGeometry, RotGivesDirectionAnglesPerAxis) {
  EXPECT_NEAR(CalcManager::Rot({1, 0, 0}, AXIS::Z), 270.0f, 1e-3f);
  EXPECT_NEAR(CalcManager::Rot({0, 1, 0}, AXIS::Z), 0.0f, 1e-3f);
  // In radians the result is not wrapped to a positive turn: the direction that gave 270 degrees
  // above gives -pi/2 here.
  EXPECT_NEAR(CalcManager::Rot({1, 0, 0}, AXIS::Z, false), -kPi / 2.0f, 1e-6f);
  EXPECT_NEAR(CalcManager::Rot({0, 0, 1}, AXIS::X), 90.0f, 1e-3f);
  EXPECT_NEAR(CalcManager::Rot({1, 0, 0}, AXIS::Y), 90.0f, 1e-3f);
  // Tiny negative angles stay below 360.
  const float nearlyUp = CalcManager::Rot({1e-9f, 1.0f, 0.0f}, AXIS::Z);
  // The raw angle is about -0.00000006 degrees. Floats near 360 are about 0.00003 apart, so simply
  // adding 360 would round to 360 itself, which the range leaves out.
  EXPECT_GE(nearlyUp, 0.0f);
  EXPECT_LT(nearlyUp, 360.0f);
  EXPECT_EQ(CalcManager::Rot({1, 2, 3}, AXIS::NONE), 0.0f);
}

// Only the two coordinates across the axis turn; the one along it is kept, as z = 5 is in the
// first case. AXIS::NONE returns the point unchanged.
TEST(CalcManagerGeometry, PointsTurnClockwiseAboutACentre) {
  ExpectVec(CalcManager::PosRotation2D({1, 0, 5}, {0, 0, 0}, 90.0f, AXIS::Z), {0, -1, 5});
  ExpectVec(CalcManager::PosRotation2D({3, 1, 0}, {2, 1, 0}, 180.0f, AXIS::Z), {1, 1, 0});
  ExpectVec(CalcManager::PosRotation2D({1, 7, 0}, {0, 0, 0}, 90.0f, AXIS::Y), {0, 7, -1});
  ExpectVec(CalcManager::PosRotation2D({4, 0, 1}, {0, 0, 0}, 90.0f, AXIS::X), {4, -1, 0});
  ExpectVec(CalcManager::PosRotation2D({1, 2, 3}, {0, 0, 0}, 90.0f, AXIS::NONE), {1, 2, 3});
}

TEST(CalcManagerGeometry, DirectionRatiosAndDistances) {
  // 3 / 5 = 0.6 is x over the length within the plane, not an angle. The flag only scales that
  // ratio by degrees per radian, giving about 34.4 and not the arcsine's 36.9.
  EXPECT_NEAR(CalcManager::VecToAngular({3, 4, 0}, AXIS::Z), 0.6f, 1e-6f);
  EXPECT_NEAR(CalcManager::VecToAngular({3, 4, 0}, AXIS::Z, true), 0.6f * 57.29578f, 1e-4f);
  EXPECT_EQ(CalcManager::VecToAngular({0, 0, 5}, AXIS::Z), 0.0f);  // nothing in that plane
  EXPECT_NEAR(CalcManager::Vec2Length({0, 0, 100}, {3, 4, -100}), 5.0f, 1e-6f);
  EXPECT_NEAR(CalcManager::Length(glm::vec2(0, 0), glm::vec2(3, 4)), 5.0f, 1e-6f);
  const glm::vec2 d = CalcManager::DirVec2(glm::vec3(1, 1, 0), glm::vec3(1, 5, 9));
  EXPECT_NEAR(d.x, 0.0f, 1e-6f);
  EXPECT_NEAR(d.y, 1.0f, 1e-6f);
  EXPECT_EQ(CalcManager::Vec2Cross({1, 0}, {0, 1}), 1.0f);
  ExpectVec(CalcManager::Vec3Center({0, 0, 0}, {2, 4, 6}), {1, 2, 3});
}

TEST(CalcManagerGeometry, ViewConeTakesHalfItsAngleEachSide) {
  const glm::vec3 eye(0, 0, 0), ahead(1, 0, 0);
  EXPECT_TRUE(CalcManager::CheckInSight(eye, {5, 0, 0}, ahead, 90.0f, 10.0f));
  // With 45 degrees each side, the cone's edge at x = 5 is y = 5: a height of 4.9 is about 44.4
  // degrees off, 5.1 about 45.6.
  EXPECT_TRUE(CalcManager::CheckInSight(eye, {5, 4.9f, 0}, ahead, 90.0f, 10.0f));
  EXPECT_FALSE(CalcManager::CheckInSight(eye, {5, 5.1f, 0}, ahead, 90.0f, 10.0f));
  EXPECT_FALSE(CalcManager::CheckInSight(eye, {11, 0, 0}, ahead, 90.0f, 10.0f));
  // Across the y axis the height difference no longer counts; across z it still does.
  EXPECT_FALSE(CalcManager::CheckInSight(eye, {5, 9, 0}, ahead, 10.0f, 10.0f));
  EXPECT_FALSE(CalcManager::CheckInSight(eye, {5, 9, 0}, ahead, 10.0f, 10.0f, AXIS::Z));
  // With its height the target is about 10.3 away and 61 degrees off, failing on both counts. It
  // passes here only if height is dropped from the distance as well as the angle, leaving (5, 0,
  // 0).
  EXPECT_TRUE(CalcManager::CheckInSight(eye, {5, 9, 0}, ahead, 10.0f, 10.0f, AXIS::Y));
  // A target on the eye is in sight.
  EXPECT_TRUE(CalcManager::CheckInSight(eye, eye, ahead, 10.0f, 1.0f));
}

TEST(CalcManagerGeometry, GridPositionsRunAlongLines) {
  CalcManager calc;
  const std::vector<glm::vec3> grid = calc.GetGridPos(3, 2, 10.0f, 5.0f);
  const std::vector<glm::vec3> want = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {0, 5, 0}, {10, 5, 0}, {20, 5, 0}};
  ASSERT_EQ(grid.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) ExpectVec(grid[i], want[i]);
  EXPECT_TRUE(calc.GetGridPos(0, 5, 1.0f, 1.0f).empty());
  // Two negative counts multiply to a positive 6, so each count has to be checked by itself and
  // not only their product.
  EXPECT_TRUE(calc.GetGridPos(-2, -3, 1.0f, 1.0f).empty());
}

// An upward speed equal to g keeps the numbers short: the top comes after 1 s at height g / 2, and
// the ground again after 2 s.
TEST(CalcManagerProjectile, AThrowUpAndDownTakesItsClosedFormTimes) {
  const float g = 9.80665f;
  EXPECT_NEAR(CalcManager::GetVelocityFallGroundTime({0, g, 0}, {0, 0, 0}, 0.0f), 2.0f, 1e-5f);
  EXPECT_NEAR(SystemCalc::GetVelocityFallGroundTime({0, g, 0}, {0, 0, 0}, 0.0f), 2.0f, 1e-5f);
  EXPECT_NEAR(CalcManager::GetVelocityTopTime(g), 1.0f, 1e-6f);
  EXPECT_NEAR(CalcManager::GetVelocityTopPos(g, 1.0f), g / 2.0f + 1.0f, 1e-5f);
  // Gravity given the other way round with _direct off means the same pull.
  EXPECT_NEAR(CalcManager::GetVelocityTopTime(g, 9.80665f, false), 1.0f, 1e-6f);
  ExpectVec(CalcManager::GetVelocityTopPos(glm::vec3(2, g, 1), glm::vec3(0, 0, 0)), {2, g / 2.0f, 1});
  ExpectVec(SystemCalc::GetVelocityFallGroundPosition({3, g, 0}, {1, 0, 0}, 0.0f), {7, 0, 0});
  ExpectVec(CalcManager::GetVelocityTimeToPosition({1, 0, 2}, {0, 10, 0}, 1.0f), {1, 10 - g / 2.0f, 2});
  // The time comes from the horizontal distance: x = 4 at speed 2 takes 2 s, in which the body
  // drops g / 2 * 4 = 2g.
  ExpectVec(CalcManager::GetVelocityFallPositionX({2, 0, 0}, {0, 0, 0}, 4.0f), {4, -2 * g, 0});
  ExpectVec(CalcManager::GetVelocityFallPositionZ({0, 0, -1}, {0, 0, 0}, -1.0f), {0, -g / 2.0f, -1});
  EXPECT_NEAR(CalcManager::GetVelocityTopVec(g / 2.0f), g, 1e-4f);
}

// A round trip: the velocity solved for a flight time goes into the forward formula, which must
// end at the target. For t = 1 it is (5, -3 + g / 2, -3).
TEST(CalcManagerProjectile, AimedVelocityLandsOnItsTarget) {
  const glm::vec3 start(1, 2, 3), target(6, -1, 0);
  for (float t : {0.5f, 1.0f, 2.5f}) {
    const glm::vec3 v = CalcManager::GetVelocityPositionVec(start, target, t);
    ExpectVec(CalcManager::GetVelocityTimeToPosition(v, start, t), target, 1e-3f);
    ExpectVec(SystemCalc::GetVelocityPositionVec(start, target, t), v, 1e-4f);
  }
}

TEST(CalcManagerProjectile, DegenerateInputsGiveSoundValues) {
  // Never reaching the height: the time of the top, not NaN.
  const float t = CalcManager::GetVelocityFallGroundTime({0, 1, 0}, {0, 0, 0}, 100.0f);
  // A speed of 1 rises only about 0.05, so the equation for height 100 has no real root and a
  // plain square root would give NaN.
  EXPECT_FALSE(std::isnan(t));
  EXPECT_NEAR(t, CalcManager::GetVelocityTopTime(1.0f), 1e-6f);
  // A flight time of 0 would divide by zero; the answer is a zero velocity instead.
  ExpectVec(CalcManager::GetVelocityPositionVec({0, 0, 0}, {1, 1, 1}, 0.0f), {0, 0, 0});
  ExpectVec(CalcManager::GetVelocityFallPositionX({0, 5, 0}, {1, 2, 3}, 9.0f), {1, 2, 3});
  EXPECT_EQ(CalcManager::GetVelocityTopVec(-1.0f), 0.0f);
  EXPECT_EQ(SystemCalc::GetVelocityTopTime(3.0f, 0.0f), 0.0f);
}

TEST(Trajectory, ForceAndVelocityPredictions) {
  const glm::vec3 g(0, -9.8f, 0);
  // 100 N on 2 kg for one 0.02 s step: 1 m/s.
  ExpectVec(TrajectoryCalculate::Force({0, 0, 0}, {100, 0, 0}, 2.0f, g, 1.0f, 2.0f), {2, -19.6f, 0});
  // A mass of 0 cannot divide the force, so the push counts as none and only the fall shows: half
  // of 9.8 after 1 s.
  ExpectVec(TrajectoryCalculate::Force({0, 0, 0}, {100, 0, 0}, 0.0f, g, 1.0f, 1.0f), {0, -4.9f, 0});
  ExpectVec(TrajectoryCalculate::Velocity({0, 0, 0}, {1, 0, 0}, g, 2.0f, 1.0f, 1.0f), {1 - 0.314159f, -9.8f, 0});
}

TEST(WeightedChoice, DrawsFollowTheWeights) {
  eng::Random random(42);
  // Weights that sum to 0 give index 0, while an empty list gives -1, so a caller has to check for
  // -1 before indexing.
  EXPECT_EQ(mathutil::GetRandomIndex(random, std::vector<float>{0.0f, 0.0f}), 0);
  EXPECT_EQ(mathutil::GetRandomIndex(random, std::vector<float>{}), -1);
  EXPECT_EQ(mathutil::GetRandomIndex(random, std::vector<int>{}), -1);
  int counts[3] = {0, 0, 0};
  const int draws = 30000;
  for (int i = 0; i < draws; ++i) {
    const int k = mathutil::GetRandomIndex(random, std::vector<int>{1, 0, 3});
    ASSERT_GE(k, 0);
    ASSERT_LE(k, 2);
    ++counts[k];
  }
  EXPECT_EQ(counts[1], 0);  // a zero weight after the first is never drawn
  // The weights sum to 4, so the shares are 1/4 and 3/4. The standard deviation of a share over
  // 30000 draws is about 0.0025, so 0.015 leaves room for six of them.
  EXPECT_NEAR(counts[0] / static_cast<double>(draws), 0.25, 0.015);
  EXPECT_NEAR(counts[2] / static_cast<double>(draws), 0.75, 0.015);
  EXPECT_EQ(mathutil::ArraySum(std::vector<int>{}), 0);
  // The integer sum stops at INT32_MAX; a plain int addition would overflow, which is undefined.
  EXPECT_EQ(mathutil::ArraySum(std::vector<int>{INT32_MAX, 5}), INT32_MAX);
  EXPECT_FLOAT_EQ(mathutil::ArraySum(std::vector<float>{0.5f, 0.25f}), 0.75f);
}

TEST(WeightedChoice, RandomDateTimesStayInTheirSpan) {
  eng::Random random(7);
  using namespace std::chrono;
  const mathutil::DateTime start = system_clock::time_point(seconds(1700000000));
  const mathutil::DateTime end = start + hours(24);
  // A reversed span is not swapped: the first time passed comes back, here the later one.
  EXPECT_EQ(mathutil::RandomDateTime(random, end, start), end);
  EXPECT_EQ(mathutil::RandomDateTime(random, start, start), start);
  for (int i = 0; i < 1000; ++i) {
    const mathutil::DateTime d = mathutil::RandomDateTime(random, start, end);
    ASSERT_GE(d, start);
    ASSERT_LE(d, end);
  }
}

}  // namespace
