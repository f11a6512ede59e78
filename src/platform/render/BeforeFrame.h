#pragma once
// A component the frame builder calls on before it collects a frame, for
// state that must match the screen as it is at drawing time (a camera fitted
// to the screen's shape may have seen another screen at its last update).
namespace eng::render {

class BeforeFrame {
 public:
  virtual ~BeforeFrame() = default;
  virtual void PrepareFrame() = 0;
};

}  // namespace eng::render
