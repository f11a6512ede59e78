#pragma once
// Touches from SDL: the fingers of a touch screen, the mouse's left button as
// finger 0 where there is none (press, drag, release), and Escape or the
// Android back button as the back key. It listens to SDL's event queue as
// events arrive, whoever pumps it (the window's loop), and hands them over at
// the start of each frame.
#include <mutex>
#include <vector>

#include "platform/input/TouchSource.h"

union SDL_Event;

namespace eng::input {

class SdlTouchSource final : public TouchSource {
 public:
  SdlTouchSource();
  ~SdlTouchSource() override;
  SdlTouchSource(const SdlTouchSource&) = delete;
  SdlTouchSource& operator=(const SdlTouchSource&) = delete;

  // False when SDL's events could not be started (an error line says why).
  bool ok() const { return ok_; }

  void Collect(std::int64_t frame, const ScreenInfo& screen, SourceFrame& out) override;

  // The mouse's finger id, apart from any touch screen's.
  static constexpr std::int64_t kMouseFinger = -1;

 private:
  struct Pending {
    TouchEvent::Kind kind;
    std::int64_t id;
    // Where: a fraction of the window from its top left, or (with no window to
    // measure) window pixels from the top left.
    float x, y;
    bool pixels;
  };
  static int Watch(void* self, SDL_Event* event);
  void Take(const SDL_Event& event);

  std::mutex mutex_;  // SDL may call the watch from the thread that queues the event
  std::vector<Pending> pending_;
  std::vector<std::int64_t> down_;  // fingers down, to cancel when the window loses focus
  bool back_ = false;
  unsigned held_ = 0;  // Key bits down now
  bool mouseDown_ = false;
  bool ok_ = false;
};

}  // namespace eng::input
