/*
 * Sits between a real touch source and the game and turns each frame's input into script lines.
 * Collect lets the real source fill the frame, adds a noted window change, maps real finger ids to
 * script fingers, then writes touches, keys, back and window in that order. File and memory
 * recordings share this path through Out() and differ in who adds the closing frame count: the
 * destructor or Script().
 */
#include "platform/input/RecordingTouchSource.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace eng::input {

RecordingTouchSource::RecordingTouchSource(std::unique_ptr<TouchSource> real, const std::string& path,
                                           ReplayHeader header)
    : real_(std::move(real)), file_(path, std::ios::binary | std::ios::trunc), header_(std::move(header)) {
  // A failed open stops only the writing: Write checks ok(), while Collect goes on passing input
  // to the game.
  if (!file_) Log::Error("record: \"" + path + "\" cannot be written");
}

RecordingTouchSource::RecordingTouchSource(std::unique_ptr<TouchSource> real, ReplayHeader header)
    : real_(std::move(real)), inMemory_(true), header_(std::move(header)) {}

std::string RecordingTouchSource::Script() const {
  if (!inMemory_) return {};
  // The closing line goes on a copy, so recording can continue and Script() can be asked again
  // later.
  std::string script = memory_.str();
  if (lastFrame_ > 0) script += "frames " + std::to_string(lastFrame_) + "\n";
  return script;
}

RecordingTouchSource::~RecordingTouchSource() {
  if (file_ && lastFrame_ > 0) file_ << "frames " << lastFrame_ << "\n";
}

// A Down takes the lowest free finger; the other kinds look up the one their id holds. The answer
// is also -1 for a Down whose id is already down, and for a Move, Up or Cancel whose id holds no
// finger; Collect drops those events.
int RecordingTouchSource::FingerFor(std::int64_t id, bool down) {
  for (int f = 0; f < TouchScript::kFingers; ++f)
    if (used_[f] && ids_[f] == id) return down ? -1 : f;
  if (!down) return -1;
  for (int f = 0; f < TouchScript::kFingers; ++f)
    if (!used_[f]) {
      used_[f] = true;
      ids_[f] = id;
      return f;
    }
  return -1;
}

void RecordingTouchSource::Write(const ScriptedEvent& e) {
  if (ok()) Out() << TouchScript::EventLine(e) << "\n";
}

void RecordingTouchSource::Collect(std::int64_t frame, const ScreenInfo& screen, SourceFrame& out) {
  if (real_) real_->Collect(frame, screen, out);
  if (!started_) {
    started_ = true;
    header_.screenWidth = screen.width;
    header_.screenHeight = screen.height;
    if (ok()) Out() << "# pencatch replay\n" << TouchScript::HeaderLines(header_);
  } else if (screen.width != header_.screenWidth || screen.height != header_.screenHeight) {
    Log::Warning("record: the window changed size; this replay will not play the same");
    header_.screenWidth = screen.width;
    header_.screenHeight = screen.height;
  }
  lastFrame_ = frame;
  if (window_ != WindowChange::None) {
    // A noted change replaces what the real source reported, and is then cleared so that it
    // reaches one frame only.
    out.window = window_;
    window_ = WindowChange::None;
  }

  // Touches beyond the four the game follows are left out of the game and the file alike.
  std::vector<TouchEvent> kept;
  kept.reserve(out.touches.size());
  for (const TouchEvent& t : out.touches) {
    const bool down = t.kind == TouchEvent::Kind::Down;
    const int finger = FingerFor(t.fingerId, down);
    if (finger < 0) continue;
    ScriptedEvent e;
    e.frame = frame;
    e.finger = finger;
    e.position = t.position;
    switch (t.kind) {
      case TouchEvent::Kind::Down: e.kind = ScriptedEvent::Kind::Down; break;
      case TouchEvent::Kind::Move: e.kind = ScriptedEvent::Kind::Move; break;
      case TouchEvent::Kind::Up: e.kind = ScriptedEvent::Kind::Up; break;
      case TouchEvent::Kind::Cancel:
        e.kind = ScriptedEvent::Kind::Cancel;
        e.keepsPosition = true;
        break;
    }
    // The finger is freed as soon as it lifts, so a Down later in the same frame can take it
    // again.
    if (t.kind == TouchEvent::Kind::Up || t.kind == TouchEvent::Kind::Cancel) used_[finger] = false;
    Write(e);
    kept.push_back(t);
  }
  out.touches = std::move(kept);

  ScriptedEvent e;
  e.frame = frame;
  for (unsigned key : {static_cast<unsigned>(Key::Space), static_cast<unsigned>(Key::S)}) {
    // Only changes are written: with Space in held_ but not in heldKeys, one Release; with it in
    // both, nothing.
    if ((out.heldKeys & key) == (held_ & key)) continue;
    e.kind = (out.heldKeys & key) ? ScriptedEvent::Kind::Press : ScriptedEvent::Kind::Release;
    e.key = key;
    Write(e);
  }
  held_ = out.heldKeys;
  if (out.backPressed) {
    e.kind = ScriptedEvent::Kind::Back;
    Write(e);
  }
  if (out.window != WindowChange::None) {
    e.kind = out.window == WindowChange::Hidden ? ScriptedEvent::Kind::Hide : ScriptedEvent::Kind::Show;
    Write(e);
  }
  // A file is kept whole after every frame, so a crash leaves its replay.
  if (!inMemory_) file_.flush();
}

}  // namespace eng::input
