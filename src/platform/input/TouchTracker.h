#pragma once
// Turns a source's touch events into the frame's touch list: fingers in the
// order they went down, each with its phase, position and movement. A touch
// that goes down and up within one frame is shown as down in that frame and
// lifted in the next, so every tap is seen going down.
#include <vector>

#include "platform/input/Touch.h"
#include "platform/input/TouchSource.h"

namespace eng::input {

class TouchTracker {
 public:
  // Builds the list of the new frame from its events.
  void Advance(const std::vector<TouchEvent>& events);
  const std::vector<Touch>& touches() const { return touches_; }
  void Clear();

 private:
  struct Tracked {
    Touch touch;
    glm::vec2 lastFrame{0.0f};
    bool ending = false;          // lifted or cancelled this frame
    bool liftNextFrame = false;   // lifted in the frame it went down
    TouchPhase liftPhase = TouchPhase::Ended;
    glm::vec2 liftPosition{0.0f};
  };
  Tracked* Find(std::int64_t id);

  std::vector<Tracked> tracked_;
  std::vector<Touch> touches_;
};

}  // namespace eng::input
