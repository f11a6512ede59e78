#pragma once
// Where touches come from: the SDL window (fingers and mouse), or a script.
// Each frame the input service asks its source for what happened since the
// last frame, in order.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace eng {
struct ScreenInfo;
}

namespace eng::input {

struct TouchEvent {
  enum class Kind { Down, Move, Up, Cancel };
  Kind kind = Kind::Down;
  std::int64_t fingerId = 0;
  glm::vec2 position{0.0f};  // screen pixels, origin bottom left
};

// The few keys a desktop keyboard adds (debug and keyboard stand-ins), as bits.
enum class Key : unsigned { Space = 1u << 0, S = 1u << 1 };

// The host's window going away or coming back, as far as the source tells.
enum class WindowChange { None, Hidden, Shown };

struct SourceFrame {
  std::vector<TouchEvent> touches;
  bool backPressed = false;
  WindowChange window = WindowChange::None;  // the last change before the frame
  unsigned heldKeys = 0;  // Key bits held down as the frame begins
};

class TouchSource {
 public:
  virtual ~TouchSource() = default;
  // What happened before frame `frame` (the engine's frame count) began.
  virtual void Collect(std::int64_t frame, const ScreenInfo& screen, SourceFrame& out) = 0;
};

}  // namespace eng::input
