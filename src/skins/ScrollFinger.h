#pragma once
// A finger as a scroll view sees it: the phase from the touch snapshot, and
// its positions in the world of the camera that draws the view. The screens
// are drawn by the 2-D camera while the snapshot converts touches with the
// game's 3-D camera, so a view drawn by another camera names it; without
// one the snapshot's own world positions are used.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace eng {
class Camera;
class Engine;
}  // namespace eng

class ScrollFinger {
 public:
  // Reads this frame's state of `finger`; call once a frame.
  void Read(const eng::Engine& engine, const eng::Camera* camera, int finger = 0);

  bool IsDown() const { return type_ == kDown; }
  bool IsUp() const { return type_ == kUp; }
  bool IsMove() const { return type_ == kMove; }
  bool IsTouching() const { return type_ != kNone; }
  const glm::vec3& Pos() const { return pos_; }
  const glm::vec3& DownPos() const { return downPos_; }
  // The movement since the finger's last position (zero on the down frame).
  const glm::vec3& Delta() const { return delta_; }

  // The world position of a screen point as the camera sees it.
  static glm::vec3 ToWorld(const eng::Camera* camera, const glm::vec2& screen);

 private:
  enum Type { kDown, kMove, kUp, kNone };
  Type type_ = kNone;
  glm::vec3 pos_{0.0f}, downPos_{0.0f}, delta_{0.0f};
};
