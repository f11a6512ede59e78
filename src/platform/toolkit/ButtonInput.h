#pragma once
// Routes presses at screen points to the toolkit buttons: the topmost button
// under the point takes the press (the camera that draws last, then the
// higher sorting order, then the nearer one), and the release that follows
// decides whether it was a click. Each frame it follows the first touch of the
// platform's touch list (after the frame's components have run, so the
// snapshot is taken whatever order the services were added in); tests and
// tools may also press and release by hand.
#include <glm/vec2.hpp>

#include "platform/engine/EngineService.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/Button.h"

namespace eng::render {

class ButtonInput : public EngineService {
 public:
  // The button that a press at this point would reach, or nullptr.
  static Button* FindButtonAt(const Engine& engine, const glm::vec2& screenPoint);

  // True when a button took the press.
  bool PressAt(Engine& engine, const glm::vec2& screenPoint);
  // Ends the press; a release over the pressed button clicks it. True on a click.
  bool ReleaseAt(Engine& engine, const glm::vec2& screenPoint);
  void Cancel();
  Button* pressed() const { return pressed_.Get(); }

  // Off: only presses made by hand reach the buttons.
  bool followTouches = true;
  void AfterSequences(Engine& engine) override;

 private:
  Ref<Button> pressed_;
};

}  // namespace eng::render
