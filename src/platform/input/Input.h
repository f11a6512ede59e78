#pragma once
// The platform's touch list and back key, taken once at the start of every
// frame, before any component runs:
//
//   engine.AddService<eng::input::Input>(std::make_unique<eng::input::SdlTouchSource>());
//   ...
//   const eng::input::Input& in = *eng::input::Input::Current();
//   for (int i = 0; i < in.touchCount(); ++i) Use(in.GetTouch(i));
//
// Fingers are list positions, in the order they went down: when the first of
// two fingers lifts, the second becomes touch 0 in the next frame.
#include <memory>
#include <vector>

#include "platform/engine/EngineService.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchSource.h"
#include "platform/input/TouchTracker.h"

namespace eng::input {

class Input final : public EngineService {
 public:
  explicit Input(std::unique_ptr<TouchSource> source = nullptr);
  ~Input() override;

  // The input of that engine, or of the running one; nullptr without one.
  static Input* Of(const Engine& engine);
  static Input* Current();

  void SetSource(std::unique_ptr<TouchSource> source);
  TouchSource* source() const { return source_.get(); }

  int touchCount() const { return static_cast<int>(tracker_.touches().size()); }
  // The touch at that list position; out of range: an error line and a lifted touch.
  const Touch& GetTouch(int index) const;
  const std::vector<Touch>& touches() const { return tracker_.touches(); }
  // The back key (Escape on desktops) went down this frame.
  bool backKeyDown() const { return backKeyDown_; }
  // The host's window went away or came back before this frame (a touch
  // script's "hide" and "show"; windowed hosts report theirs to the game directly).
  WindowChange windowChange() const { return windowChange_; }
  // A key held in this frame, and one let go since the last.
  bool keyHeld(Key key) const { return (heldKeys_ & static_cast<unsigned>(key)) != 0; }
  bool keyReleased(Key key) const {
    return (prevHeldKeys_ & static_cast<unsigned>(key)) != 0 && !keyHeld(key);
  }

  void BeginFrame(Engine& engine) override;

 private:
  std::unique_ptr<TouchSource> source_;
  TouchTracker tracker_;
  SourceFrame frame_;
  bool backKeyDown_ = false;
  WindowChange windowChange_ = WindowChange::None;
  unsigned heldKeys_ = 0;
  unsigned prevHeldKeys_ = 0;
};

}  // namespace eng::input
