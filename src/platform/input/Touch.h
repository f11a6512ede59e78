#pragma once
// One finger on the screen in the current frame, as the platform reports it.
// Screen positions are pixels with the origin at the bottom left, y up (as the
// cameras take them).
#include <cstdint>

#include <glm/glm.hpp>

namespace eng::input {

enum class TouchPhase {
  Began,       // went down this frame
  Moved,       // down, and moved since the last frame
  Stationary,  // down, and still
  Ended,       // lifted this frame
  Canceled,    // taken away by the system this frame (the window lost focus)
};

struct Touch {
  std::int64_t fingerId = -1;  // stable while the finger is down
  glm::vec2 position{0.0f};
  glm::vec2 deltaPosition{0.0f};  // since the last frame; zero when it began
  TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace eng::input
