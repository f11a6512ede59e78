#pragma once
// The cut-food part of the autoplay bot. When the knife is ready it looks at
// the food a moment, decides where a straight swipe down the screen should
// go (for equal pieces: a piece of the whole's share off the largest piece,
// one swipe at a time), and swipes there. Two kinds of cook:
//   Person   sees only what is drawn: the outline of each food and piece on
//            screen (its mesh's corners through the world camera). It takes
//            the share of the outline's area as the share of the food, so a
//            food whose look misleads (a ring cake, a long loaf seen at a
//            slant) misleads it; its eye misjudges the split by a few per
//            cent of the food's width, its hand slips by a few pixels, and
//            it looks for a log-normal while (median 1.1 s) before each
//            swipe. Its grades tell how hard the game is.
//   Oracle   measures where the cut plane leaves the asked volume (the
//            slicer's own geometry), then swipes with a small spread of aim
//            and tilt: close, and rarely exact.
#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/engine/Ref.h"
#include "platform/input/TouchSource.h"

namespace eng {
class GameObject;
class Random;
}

namespace bot {

struct CutFoodAim {
  float aimSpread = 0.035f;  // standard deviation of the aim, in widths of the food on screen
  float tiltSpread = 8.0f;   // standard deviation of each end's sideways slip, pixels
  int swipeFrames = 10;      // frames from the finger down to the lift
};

// The person the Person cook models.
struct CutFoodEye {
  float judgeSpread = 0.03f;    // standard deviation of the judged split, in widths of the outline
  float handSpread = 7.0f;      // standard deviation of the hand's slip across the line, pixels
  float tiltSpread = 9.0f;      // standard deviation of each end's sideways slip, pixels
  float lookMedian = 1.1f;      // seconds of looking before a swipe (log-normal)
  float lookSpread = 0.35f;     // standard deviation of its logarithm
};

class CutFoodBot {
 public:
  enum class Cook { Person, Oracle };
  explicit CutFoodBot(Cook cook = Cook::Person, CutFoodAim aim = {}, CutFoodEye eye = {})
      : cook_(cook), aim_(aim), eye_(eye) {}
  Cook cook() const { return cook_; }
  // One frame of play on the cut-food screen; true when it touched.
  bool Collect(std::int64_t frame, const eng::ScreenInfo& screen, eng::input::SourceFrame& out);
  int swipes() const { return swipes_; }
  bool swiping() const { return swipeFrame_ >= 0; }
  // Where a swipe down the screen at x would leave `share` (0..1) of the
  // object's volume on its left, by the game's own camera; false off screen.
  // `width`: the object's width on screen.
  static bool AimAt(const eng::GameObject& food, float share, float& x, float& yLow, float& yHigh,
                    float* width = nullptr);
  // The person's way: the food's outline on screen (the convex hull of its
  // drawn corners), and the x of a line down the screen leaving `share` of
  // that outline's area on its left. False when nothing of it is drawn.
  static bool JudgeByEye(const eng::GameObject& food, float share, float& x, float& yLow, float& yHigh,
                         float& width, float& area);
  void Reset();

 private:
  float Normal(eng::Random& random) const;
  bool PlanOracle(eng::Random& random, glm::vec2& from, glm::vec2& to);
  bool PlanByEye(eng::Random& random, glm::vec2& from, glm::vec2& to);
  int LookFrames(eng::Random& random) const;

  Cook cook_;
  CutFoodAim aim_;
  CutFoodEye eye_;
  std::int64_t waitUntil_ = -1;
  int swipeFrame_ = -1;  // frame of the swipe in progress, -1 when none
  glm::vec2 from_{0.0f}, to_{0.0f};
  int swipes_ = 0;
  float screenScale_ = 1.0f;  // screen height / the design height
};

}  // namespace bot
