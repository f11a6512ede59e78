/*
 * Feeds a script's events to the game as a device would. SetScript stores them in order, and
 * Collect moves next_ through them, turning each into a touch, a key change, a back press or a
 * window change. Finger positions and held keys last from one frame to the next.
 */
#include "platform/input/ScriptedTouchSource.h"

namespace eng::input {

namespace {
// Scripted fingers are kept apart from the ids of real fingers and the mouse.
constexpr std::int64_t kScriptedIdBase = 1000;
}  // namespace

ScriptedTouchSource::ScriptedTouchSource(const TouchScript& script) { SetScript(script); }

void ScriptedTouchSource::SetScript(const TouchScript& script) {
  events_ = script.Ordered();
  next_ = 0;
  held_ = 0;
}

void ScriptedTouchSource::Collect(std::int64_t frame, const ScreenInfo&, SourceFrame& out) {
  // Needs the events ordered by frame, since the first later one ends the loop. If Collect goes
  // from frame 5 to 8, events of 6 and 7 come out with those of 8.
  for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
    const ScriptedEvent& e = events_[next_];
    if (e.kind == ScriptedEvent::Kind::Back) {
      out.backPressed = true;
      continue;
    }
    if (e.kind == ScriptedEvent::Kind::Press || e.kind == ScriptedEvent::Kind::Release) {
      held_ = e.kind == ScriptedEvent::Kind::Press ? held_ | e.key : held_ & ~e.key;
      continue;
    }
    if (e.kind == ScriptedEvent::Kind::Hide || e.kind == ScriptedEvent::Kind::Show) {
      out.window = e.kind == ScriptedEvent::Kind::Hide ? WindowChange::Hidden : WindowChange::Shown;
      continue;
    }
    if (e.finger < 0 || e.finger >= TouchScript::kFingers) continue;
    glm::vec2& where = where_[e.finger];
    // An event that keeps its position, such as a recorded cancel, lands where that finger last
    // was.
    if (!e.keepsPosition) where = e.position;
    TouchEvent t;
    t.fingerId = kScriptedIdBase + e.finger;
    t.position = where;
    switch (e.kind) {
      case ScriptedEvent::Kind::Down: t.kind = TouchEvent::Kind::Down; break;
      case ScriptedEvent::Kind::Move: t.kind = TouchEvent::Kind::Move; break;
      case ScriptedEvent::Kind::Up: t.kind = TouchEvent::Kind::Up; break;
      case ScriptedEvent::Kind::Cancel: t.kind = TouchEvent::Kind::Cancel; break;
      case ScriptedEvent::Kind::Back:
      case ScriptedEvent::Kind::Hide:
      case ScriptedEvent::Kind::Show:
      case ScriptedEvent::Kind::Press:
      case ScriptedEvent::Kind::Release: break;
    }
    out.touches.push_back(t);
  }
  // Set on every call, because a Press plays once but its key stays held until the Release.
  out.heldKeys = held_;
}

}  // namespace eng::input
