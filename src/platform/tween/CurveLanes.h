#pragma once
// The started moves, scales and turns, kept as parallel arrays, one set per
// easing curve, so that a frame's step is one tight loop per curve with the
// curve's formula inlined: no call through a pointer and no branch on the
// kind of tween per tween. The loop only does arithmetic on the tweens' own
// numbers; the service then writes the results to the objects, in the order
// the tweens were made, and deals with ends, loops and callbacks itself.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/tween/easing/EaseType.h"

namespace eng {
class GameObject;
}

namespace eng::tween {

// What one step of a running curve gives: the eased value and whether the
// run has reached its end (then the value is not used: the end is exact).
struct LaneResult {
  float x = 0.0f, y = 0.0f, z = 0.0f;
  std::int32_t finished = 0;
};

// One tween's motion as the slower paths read and write it.
struct LaneMotion {
  glm::vec3 from{0.0f};
  glm::vec3 to{0.0f};
  double elapsed = 0.0;
  float time = 1.0f;
  bool backwards = false;  // the return leg of a ping-pong
};

// The tweens of one curve on one clock. The order of the slots means
// nothing; the service keeps the order the tweens were made in.
class CurveLane {
 public:
  std::size_t size() const { return owner_.size(); }

  // Adds a tween whose run begins now; its slot until it is removed. The
  // object and the tag (what is written to it) are the service's, kept so
  // that a frame of nothing but plain moves can be written lane by lane.
  std::uint32_t Add(const LaneMotion& motion, std::uint32_t owner, GameObject* object, std::uint8_t tag);
  // Removes a slot by moving the last one into it; returns the owner of the
  // moved slot (which now lives at `slot`), or the removed owner when it was last.
  std::uint32_t Remove(std::uint32_t slot);

  LaneMotion Motion(std::uint32_t slot) const;
  void SetElapsed(std::uint32_t slot, double elapsed) { elapsed_[slot] = elapsed; }
  void SetBackwards(std::uint32_t slot, bool backwards) { backwards_[slot] = backwards ? 1.0f : 0.0f; }
  void SetOwner(std::uint32_t slot, std::uint32_t owner) { owner_[slot] = owner; }
  GameObject* const* Objects() const { return object_.data(); }
  const std::uint8_t* Tags() const { return tag_.data(); }
  const LaneResult* Results() const { return results_.data(); }

  // Advances every slot by the frame's time on the lane's clock and eases it;
  // true when some slot reached the end of its run.
  bool Step(easing::EASE_TYPE curve, double dt);
  // Whether the last Step covered this slot (slots added since have no result).
  bool Stepped(std::uint32_t slot) const { return slot < stepped_; }
  const LaneResult& Result(std::uint32_t slot) const { return results_[slot]; }
  // Puts a stepped slot back to where it was before the step.
  void Unstep(std::uint32_t slot) { elapsed_[slot] = elapsedBefore_[slot]; }
  void ForgetStep() { stepped_ = 0; }

 private:
  template <easing::EASE_TYPE kCurve>
  friend bool StepLane(CurveLane& lane, double dt);

  std::vector<float> fromX_, fromY_, fromZ_;
  std::vector<float> toX_, toY_, toZ_;
  std::vector<double> elapsed_;
  std::vector<float> time_;
  std::vector<float> backwards_;      // 1 on the return leg of a ping-pong, else 0
  std::vector<std::uint32_t> owner_;  // the tween's place in the service's list
  std::vector<GameObject*> object_;
  std::vector<std::uint8_t> tag_;
  // The last step's results.
  std::vector<LaneResult> results_;
  std::vector<double> elapsedBefore_;
  std::size_t stepped_ = 0;
};

// A lane for every curve on each of the two clocks (scaled game time, and
// real time for tweens that ignore the time scale).
class CurveLanes {
 public:
  // The lane of a curve as Index gives it.
  CurveLane& Of(easing::EASE_TYPE curve, bool unscaled) {
    return lanes_[unscaled ? 1 : 0][static_cast<std::size_t>(curve)];
  }
  // Steps every lane; true when some tween reached the end of its run.
  bool Step(double scaledDt, double unscaledDt);
  void ForgetStep();
  template <class F>
  void ForEachLane(F&& visit) {
    for (auto& clock : lanes_)
      for (auto& lane : clock) visit(lane);
  }

  // Unknown curves share the linear lane, as they ease linearly.
  static easing::EASE_TYPE Index(easing::EASE_TYPE curve);

 private:
  std::array<std::array<CurveLane, easing::kEaseTypeCount>, 2> lanes_;
};

}  // namespace eng::tween
