#pragma once
// Writes down what a person does, as a touch script the game can replay: it
// stands in front of the real source (the window's fingers, mouse and keys),
// passes every frame's happenings on unchanged, and writes each one with its
// frame as it happens, so even a run that ends badly leaves its replay.
//
// The browser keeps the recording in memory instead (no file to write to);
// Script() hands over what was played so far as a whole script, its closing
// frame count included.
//
// The host's window changes (hidden, shown) reach the game through here too
// (NoteWindow), so that the recorded run and its replay see them in the same
// frame.
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/input/TouchScript.h"
#include "platform/input/TouchSource.h"

namespace eng::input {

class RecordingTouchSource final : public TouchSource {
 public:
  // `header` says what the run is played with (the screen is filled in from
  // the first frame). ok() is false when `path` cannot be written.
  RecordingTouchSource(std::unique_ptr<TouchSource> real, const std::string& path, ReplayHeader header);
  // The same kept in memory.
  RecordingTouchSource(std::unique_ptr<TouchSource> real, ReplayHeader header);
  // Ends the file with the frames the run lasted.
  ~RecordingTouchSource() override;
  RecordingTouchSource(const RecordingTouchSource&) = delete;
  RecordingTouchSource& operator=(const RecordingTouchSource&) = delete;

  bool ok() const { return inMemory_ || static_cast<bool>(file_); }
  // A memory recording as a complete script that ends at the last frame
  // played; empty for one written to a file.
  std::string Script() const;
  // The window went away or came back; the game hears of it next frame.
  void NoteWindow(WindowChange change) { window_ = change; }

  void Collect(std::int64_t frame, const ScreenInfo& screen, SourceFrame& out) override;

 private:
  // The script's finger for a real finger id, or -1 when all four are down.
  int FingerFor(std::int64_t id, bool down);
  void Write(const ScriptedEvent& e);
  std::ostream& Out() { return inMemory_ ? static_cast<std::ostream&>(memory_) : file_; }

  std::unique_ptr<TouchSource> real_;
  std::ofstream file_;
  bool inMemory_ = false;
  std::ostringstream memory_;
  ReplayHeader header_;
  bool started_ = false;
  std::int64_t lastFrame_ = 0;
  WindowChange window_ = WindowChange::None;
  std::int64_t ids_[TouchScript::kFingers]{};
  bool used_[TouchScript::kFingers]{};
  unsigned held_ = 0;
};

}  // namespace eng::input
