/*
 * Keeps one record per finger between calls and rebuilds the public touch list from those records
 * on each Advance. A call drops the records that ended last time, resets the rest to stationary,
 * applies the events in order, and then derives movement by comparing with the previous frame. It
 * therefore belongs once in each frame, even one without events, or lifted touches would linger.
 */
#include "platform/input/TouchTracker.h"

#include <algorithm>
#include <string>

#include "platform/engine/Log.h"

namespace eng::input {

// Skips ending records, so a finger lifted and pressed again within one frame gets a fresh record
// beside the old one.
TouchTracker::Tracked* TouchTracker::Find(std::int64_t id) {
  for (Tracked& t : tracked_)
    if (t.touch.fingerId == id && !t.ending) return &t;
  return nullptr;
}

void TouchTracker::Clear() {
  tracked_.clear();
  touches_.clear();
}

void TouchTracker::Advance(const std::vector<TouchEvent>& events) {
  // What was lifted last frame is gone now.
  tracked_.erase(std::remove_if(tracked_.begin(), tracked_.end(), [](const Tracked& t) { return t.ending; }),
                 tracked_.end());
  for (Tracked& t : tracked_) {
    t.lastFrame = t.touch.position;
    t.touch.phase = TouchPhase::Stationary;
    if (t.liftNextFrame) {
      t.liftNextFrame = false;
      t.ending = true;
      t.touch.phase = t.liftPhase;
      t.touch.position = t.liftPosition;
    }
  }

  for (const TouchEvent& e : events) {
    Tracked* t = Find(e.fingerId);
    switch (e.kind) {
      case TouchEvent::Kind::Down:
        if (t) {
          Log::Warning("touch " + std::to_string(e.fingerId) + " went down twice; taken as a move");
          t->touch.position = e.position;
          break;
        }
        tracked_.push_back({});
        tracked_.back().touch = {e.fingerId, e.position, glm::vec2(0.0f), TouchPhase::Began};
        tracked_.back().lastFrame = e.position;
        break;
      case TouchEvent::Kind::Move:
        if (t && !t->liftNextFrame) t->touch.position = e.position;
        break;
      case TouchEvent::Kind::Up:
      case TouchEvent::Kind::Cancel: {
        if (!t || t->liftNextFrame) break;
        const TouchPhase phase = e.kind == TouchEvent::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        // Down at (10,10) and up at (14,10) in one frame show Began at (10,10) now, then Ended at
        // (14,10) with a delta of (4,0) in the next frame.
        if (t->touch.phase == TouchPhase::Began) {
          t->liftNextFrame = true;
          t->liftPhase = phase;
          t->liftPosition = e.kind == TouchEvent::Kind::Up ? e.position : t->touch.position;
          break;
        }
        t->ending = true;
        t->touch.phase = phase;
        if (e.kind == TouchEvent::Kind::Up) t->touch.position = e.position;
        break;
      }
    }
  }

  touches_.clear();
  for (Tracked& t : tracked_) {
    // Only a stationary touch becomes a moved one: Began, Ended and Canceled outrank movement.
    if (t.touch.phase == TouchPhase::Stationary && t.touch.position != t.lastFrame) t.touch.phase = TouchPhase::Moved;
    t.touch.deltaPosition = t.touch.phase == TouchPhase::Began ? glm::vec2(0.0f) : t.touch.position - t.lastFrame;
    touches_.push_back(t.touch);
  }
}

}  // namespace eng::input
