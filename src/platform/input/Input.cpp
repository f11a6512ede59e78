/*
 * Holds one frame's input steady for the game: BeginFrame resets a reused SourceFrame, lets the
 * source fill it, then passes the touches to the tracker and copies the rest into the members the
 * getters read.
 */
#include "platform/input/Input.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace eng::input {

Input::Input(std::unique_ptr<TouchSource> source) : source_(std::move(source)) {}
Input::~Input() = default;

Input* Input::Of(const Engine& engine) { return engine.GetService<Input>(); }

Input* Input::Current() { return Engine::HasCurrent() ? Of(Engine::Current()) : nullptr; }

void Input::SetSource(std::unique_ptr<TouchSource> source) {
  source_ = std::move(source);
  tracker_.Clear();
  // With both masks cleared, keys held through the old source do not show up as released.
  heldKeys_ = prevHeldKeys_ = 0;
}

const Touch& Input::GetTouch(int index) const {
  const auto& list = tracker_.touches();
  if (index >= 0 && index < static_cast<int>(list.size())) return list[static_cast<std::size_t>(index)];
  Log::Error("Input.GetTouch: no touch " + std::to_string(index) + " (" + std::to_string(list.size()) + " down)");
  static const Touch none{};
  return none;
}

void Input::BeginFrame(Engine& engine) {
  frame_.touches.clear();
  frame_.backPressed = false;
  frame_.window = WindowChange::None;
  frame_.heldKeys = 0;
  if (source_) source_->Collect(engine.clock().frameCount(), engine.screen(), frame_);
  tracker_.Advance(frame_.touches);
  backKeyDown_ = frame_.backPressed;
  windowChange_ = frame_.window;
  // Last frame's keys must be saved before they are overwritten: keyReleased compares the two
  // masks, so a release shows for one frame.
  prevHeldKeys_ = heldKeys_;
  heldKeys_ = frame_.heldKeys;
}

}  // namespace eng::input
