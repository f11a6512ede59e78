/*
 * Checks the easing functions against a table of reference values, one row per curve in the order
 * of the enum. The parameterised tests take the rows in turn and check the inside of the curve,
 * its two ends and the lookup of its name. The plain tests cover what a row cannot hold: that the
 * table is complete, which curves clamp their time, how far some overshoot and which way angles
 * turn. The functions are called directly and no state is shared, so the tests can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "platform/tween/easing/Easing.h"

namespace {

using easing::EASE_TYPE;

// Two times on either side of 0.5, so both halves of the in-out curves are measured. The ends are
// left to StartsAtStartAndEndsAtEnd.
constexpr std::array<float, 4> kInteriorTimes = {0.2f, 0.45f, 0.6f, 0.85f};

// The range 2 to 5 has a start other than 0 and a length other than 1, so a curve that drops its
// start or its scaling shows up. For easeInQuad at 0.2 the value is 2 + 3 * 0.04 = 2.12.
struct CurveCase {
  EASE_TYPE type;
  std::array<float, 4> expected;  // from 2 to 5 at kInteriorTimes
};

// Reference values worked out in double precision from the written formulas.
const CurveCase kCurveCases[] = {
    {EASE_TYPE::easeInQuad, {2.12f, 2.6075f, 3.08f, 4.1675f}},
    {EASE_TYPE::easeOutQuad, {3.08f, 4.0925f, 4.52f, 4.9325f}},
    {EASE_TYPE::easeInOutQuad, {2.24f, 3.215f, 4.04f, 4.865f}},
    {EASE_TYPE::easeInCubic, {2.024f, 2.273375f, 2.648f, 3.842375f}},
    {EASE_TYPE::easeOutCubic, {3.464f, 4.500875f, 4.808f, 4.989875f}},
    {EASE_TYPE::easeInOutCubic, {2.096f, 3.0935f, 4.232f, 4.9595f}},
    {EASE_TYPE::easeInQuart, {2.0048f, 2.123019f, 2.3888f, 3.566019f}},
    {EASE_TYPE::easeOutQuart, {3.7712f, 4.725481f, 4.9232f, 4.998481f}},
    {EASE_TYPE::easeInOutQuart, {2.0384f, 2.98415f, 4.3856f, 4.98785f}},
    {EASE_TYPE::easeInQuint, {2.00096f, 2.055358f, 2.23328f, 3.331116f}},
    {EASE_TYPE::easeOutQuint, {4.01696f, 4.849015f, 4.96928f, 4.999772f}},
    {EASE_TYPE::easeInOutQuint, {2.01536f, 2.885735f, 4.50848f, 4.996355f}},
    {EASE_TYPE::easeInSine, {2.14683f, 2.718782f, 3.236644f, 4.299664f}},
    {EASE_TYPE::easeOutSine, {2.927051f, 3.948344f, 4.427051f, 4.91711f}},
    {EASE_TYPE::easeInOutSine, {2.286475f, 3.265348f, 3.963525f, 4.83651f}},
    {EASE_TYPE::easeInExpo, {2.011719f, 2.066291f, 2.1875f, 3.06066f}},
    {EASE_TYPE::easeOutExpo, {4.25f, 4.867417f, 4.953125f, 4.991714f}},
    {EASE_TYPE::easeInOutExpo, {2.023438f, 2.75f, 4.625f, 4.988281f}},
    {EASE_TYPE::easeInCirc, {2.060612f, 2.320914f, 2.6f, 3.419652f}},
    {EASE_TYPE::easeOutCirc, {3.8f, 4.505494f, 4.749545f, 4.966058f}},
    {EASE_TYPE::easeInOutCirc, {2.125227f, 2.846165f, 4.4f, 4.930909f}},
    {EASE_TYPE::linear, {2.6f, 3.35f, 3.8f, 4.55f}},
    {EASE_TYPE::spring, {3.6719f, 5.001039f, 5.246316f, 4.954667f}},
    {EASE_TYPE::easeInBounce, {2.18f, 2.749531f, 2.27f, 4.489531f}},
    {EASE_TYPE::easeOutBounce, {2.9075f, 4.456719f, 4.3175f, 4.835469f}},
    {EASE_TYPE::easeInOutBounce, {2.34125f, 3.386563f, 3.95375f, 4.895938f}},
    {EASE_TYPE::easeInBack, {1.860648f, 1.704835f, 1.912917f, 3.289149f}},
    {EASE_TYPE::easeOutBack, {4.117407f, 5.195758f, 5.298055f, 5.087503f}},
    {EASE_TYPE::easeInOutBack, {1.722333f, 2.778218f, 4.730223f, 5.204719f}},
    {EASE_TYPE::easeInElastic, {1.994141f, 2.033146f, 1.90625f, 0.9393398f}},
    {EASE_TYPE::easeOutElastic, {5.375f, 5.132583f, 4.953125f, 4.995857f}},
    {EASE_TYPE::easeInOutElastic, {2.023438f, 1.625f, 5.1875f, 5.005859f}},
    {EASE_TYPE::punch, {1.350481f, 2.0f, 2.0f, 1.992824f}},
    {EASE_TYPE::easeOutBackPowerful, {5.384607f, 6.543395f, 6.248455f, 5.276841f}},
    {EASE_TYPE::easeInBackPowerful, {1.543848f, 0.6022221f, 0.4873174f, 2.216236f}},
    {EASE_TYPE::easeOutBackFeeble, {3.848607f, 4.909895f, 5.096455f, 5.047341f}},
    {EASE_TYPE::easeInBackFeeble, {1.927848f, 1.938722f, 2.215317f, 3.516736f}},
};

// Relative above 1 and absolute below it: an expected 5 allows 1e-4, while 0.487 still allows 2e-5
// instead of shrinking with the value.
float Tolerance(float expected) { return 2e-5f * std::max(1.0f, std::fabs(expected)); }

class EveryCurve : public ::testing::TestWithParam<CurveCase> {};

TEST_P(EveryCurve, MatchesItsFormulaInside) {
  const CurveCase& c = GetParam();
  // The index pairs a time with its expected value, so the two arrays must keep the same length
  // and order.
  for (std::size_t i = 0; i < kInteriorTimes.size(); ++i)
    EXPECT_NEAR(easing::Evaluate(c.type, 2.0f, 5.0f, kInteriorTimes[i]), c.expected[i], Tolerance(c.expected[i]))
        << "at t = " << kInteriorTimes[i];
}

TEST_P(EveryCurve, StartsAtStartAndEndsAtEnd) {
  const EASE_TYPE type = GetParam().type;
  switch (type) {
    // The curve is 2^(10(t - 1)), which at t = 0 is 2^-10 = 1/1024, not 0. The exponential curves
    // use the range 0 to 1 so that this gap can be read directly.
    case EASE_TYPE::easeInExpo:
      EXPECT_FLOAT_EQ(easing::Evaluate(type, 0, 1, 0), 1.0f / 1024);
      EXPECT_FLOAT_EQ(easing::Evaluate(type, 0, 1, 1), 1.0f);
      break;
    // The mirror image, 1 - 2^(-10t): exact at the start and 1/1024 short at the end. A caller
    // that needs the exact end has to set it itself.
    case EASE_TYPE::easeOutExpo:
      EXPECT_FLOAT_EQ(easing::Evaluate(type, 0, 1, 0), 0.0f);
      EXPECT_FLOAT_EQ(easing::Evaluate(type, 0, 1, 1), 1.0f - 1.0f / 1024);
      break;
    // Two half-size exponentials joined in the middle, so a gap of half the size, 1/2048, is left
    // at both ends.
    case EASE_TYPE::easeInOutExpo:
      EXPECT_FLOAT_EQ(easing::Evaluate(type, 0, 1, 0), 1.0f / 2048);
      EXPECT_FLOAT_EQ(easing::Evaluate(type, 0, 1, 1), 1.0f - 1.0f / 2048);
      break;
    case EASE_TYPE::punch:  // a shake: back where it began at both ends
      EXPECT_EQ(easing::Evaluate(type, 2, 5, 0), 2.0f);
      EXPECT_EQ(easing::Evaluate(type, 2, 5, 1), 2.0f);
      break;
    // Compared without tolerance: however far these swing in between, they must give the two ends
    // back exactly.
    case EASE_TYPE::easeInElastic:
    case EASE_TYPE::easeOutElastic:
    case EASE_TYPE::easeInOutElastic:
      EXPECT_EQ(easing::Evaluate(type, 2, 5, 0), 2.0f);
      EXPECT_EQ(easing::Evaluate(type, 2, 5, 1), 5.0f);
      break;
    // Overshooting curves belong here too: passing 5 on the way is allowed, finishing away from it
    // is not. The small tolerance is for rounding.
    default:
      EXPECT_NEAR(easing::Evaluate(type, 2, 5, 0), 2.0f, 1e-5f);
      EXPECT_NEAR(easing::Evaluate(type, 2, 5, 1), 5.0f, 1e-5f);
  }
}

TEST_P(EveryCurve, IsFoundByItsName) {
  const EASE_TYPE type = GetParam().type;
  // Asserted first, so that the lookup below is not tried with an empty name.
  ASSERT_FALSE(easing::Name(type).empty());
  EXPECT_EQ(easing::FromName(easing::Name(type)), type);
}

// The curve's name becomes the test's suffix, so a failure tells which curve broke. GoogleTest
// needs these suffixes to be unique and made of letters, digits or underscores, which binds the
// curve names as well.
INSTANTIATE_TEST_SUITE_P(Curves, EveryCurve, ::testing::ValuesIn(kCurveCases),
                         [](const auto& param) { return std::string(easing::Name(param.param.type)); });

TEST(EasingCurves, TableCoversEveryType) {
  EXPECT_EQ(std::size(kCurveCases), static_cast<std::size_t>(easing::kEaseTypeCount));
  // Row i must hold enum value i, which rules out a missing, doubled or misplaced curve. A type
  // added without a row fails here instead of going unmeasured.
  for (int i = 0; i < easing::kEaseTypeCount; ++i) EXPECT_EQ(static_cast<int>(kCurveCases[i].type), i);
}

TEST(EasingCurves, PowerfulNamesDifferFromTheirMethods) {
  EXPECT_EQ(easing::Name(EASE_TYPE::easeOutBackPowerful), "easeOutBackPowerful");
  // The function itself is spelled with a double l, as called in
  // BackCurvesOvershootByTheirStrength, but lookup goes by the enum's spelling and returns nullopt
  // for the other.
  EXPECT_EQ(easing::FromName("easeOutBackPowerfull"), std::nullopt);
  EXPECT_EQ(easing::FromName("noSuchCurve"), std::nullopt);
}

TEST(EasingCurves, PunchIsZeroAtBothEndsForAnyAmplitude) {
  for (float a : {-3.0f, 0.5f, 10.0f}) {
    EXPECT_EQ(easing::punch(a, 0.0f), 0.0f);
    EXPECT_EQ(easing::punch(a, 1.0f), 0.0f);
    // Guards against a punch that passes the two checks above by returning 0 throughout.
    EXPECT_NE(easing::punch(a, 0.1f), 0.0f);
  }
}

TEST(EasingCurves, OnlyLinearAndSpringClamp) {
  // Unclamped, 1.5 would give 2 + 2 * 1.5 = 5 and -1 would give 0.
  EXPECT_EQ(easing::linear(2, 4, 1.5f), 4.0f);
  EXPECT_EQ(easing::linear(2, 4, -1.0f), 2.0f);
  EXPECT_EQ(easing::spring(2, 4, 3.0f), easing::spring(2, 4, 1.0f));
  EXPECT_EQ(easing::spring(2, 4, -3.0f), easing::spring(2, 4, 0.0f));
  // Stands for the unclamped curves: 2 squared is 4, far past the end of 1, so time outside 0 to 1
  // is the caller's concern.
  EXPECT_EQ(easing::easeInQuad(0, 1, 2.0f), 4.0f);
}

TEST(EasingCurves, BackCurvesOvershootByTheirStrength) {
  float peak = 0, peakFeeble = 0, peakPowerful = 0;
  // Samples 101 points with both ends included; a peak above 1 means the curve went past its end.
  // The reference table shows the same ranking: the largest listed values, scaled to 0 to 1, are
  // about 1.03 for feeble, 1.10 for plain and 1.51 for powerful.
  for (int i = 0; i <= 100; ++i) {
    const float t = i / 100.0f;
    peak = std::max(peak, easing::easeOutBack(0, 1, t));
    peakFeeble = std::max(peakFeeble, easing::easeOutBackFeeble(0, 1, t));
    peakPowerful = std::max(peakPowerful, easing::easeOutBackPowerfull(0, 1, t));
  }
  EXPECT_GT(peak, 1.05f);
  EXPECT_GT(peakFeeble, 1.0f);
  EXPECT_LT(peakFeeble, peak);
  EXPECT_GT(peakPowerful, peak);
}

TEST(EasingCurves, ClerpTakesTheShortWayRound) {
  // The result is not wrapped into 0 to 360. From 350 to 10 is +20, so half-way is 360; from 10 to
  // 350 is -20, so half-way is 0.
  EXPECT_FLOAT_EQ(easing::clerp(350, 10, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(easing::clerp(10, 350, 0.5f), 0.0f);
  EXPECT_FLOAT_EQ(easing::clerp(10, 90, 0.5f), 50.0f);
  // Even at full time the result may differ from the end passed in by a whole turn: 360 here for
  // an end of 0. Compare such angles as directions, not as plain numbers.
  EXPECT_FLOAT_EQ(easing::clerp(270, 0, 1.0f), 360.0f);
}

}  // namespace
