#pragma once
// The cut-food part of the autoplay bot: a cook at the screen. When the knife
// is ready it looks at the food a moment, judges where a straight swipe down
// the screen would leave the share the guest asks for (for equal pieces: a
// piece of the whole's share off the largest piece, one swipe at a time), and
// swipes there with a human hand's unsteadiness (a seeded spread of the aim
// and of the line's tilt), so its cuts are close but rarely exact.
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

class CutFoodBot {
 public:
  explicit CutFoodBot(CutFoodAim aim = {}) : aim_(aim) {}
  // One frame of play on the cut-food screen; true when it touched.
  bool Collect(std::int64_t frame, const eng::ScreenInfo& screen, eng::input::SourceFrame& out);
  int swipes() const { return swipes_; }
  bool swiping() const { return swipeFrame_ >= 0; }
  // Where a swipe down the screen at x would leave `share` (0..1) of the
  // object's volume on its left, by the game's own camera; false off screen.
  // `width`: the object's width on screen.
  static bool AimAt(const eng::GameObject& food, float share, float& x, float& yLow, float& yHigh,
                    float* width = nullptr);
  void Reset();

 private:
  float Normal(eng::Random& random) const;

  CutFoodAim aim_;
  std::int64_t waitUntil_ = -1;
  int swipeFrame_ = -1;  // frame of the swipe in progress, -1 when none
  glm::vec2 from_{0.0f}, to_{0.0f};
  int swipes_ = 0;
};

}  // namespace bot
