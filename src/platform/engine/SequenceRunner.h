#pragma once
// Keeps every running sequence and advances them once a frame by what each
// one waits for. Never destroys a coroutine while it runs: stopped ones are
// marked and swept afterwards.
#include <cstdint>
#include <vector>

#include "platform/engine/Sequence.h"

namespace eng {

class Component;

class SequenceRunner {
 public:
  SequenceRunner() = default;
  SequenceRunner(const SequenceRunner&) = delete;
  SequenceRunner& operator=(const SequenceRunner&) = delete;
  ~SequenceRunner();

  // Runs the sequence up to its first wait and keeps it if it has not ended.
  SequenceHandle Start(Component* owner, Sequence sequence);
  void Stop(SequenceHandle handle);
  void StopAll(const Component* owner);
  bool IsRunning(SequenceHandle handle) const;
  std::size_t RunningCount() const;

  // The per-frame advance, with this frame's scaled and unscaled time.
  void Advance(std::int64_t frame, float scaledDelta, float unscaledDelta);
  // Resumes the sequences that wait for the end of this frame.
  void AdvanceEndOfFrame(std::int64_t frame);

 private:
  struct Slot {
    Sequence::Handle handle;
    Component* owner;  // not owning: sequences die with their owner
    std::uint64_t id;
    bool dead;
  };
  void Resume(std::size_t index);
  void Sweep();

  std::vector<Slot> slots_;
  std::uint64_t nextId_ = 1;
  int running_ = 0;  // depth of resumes in progress
  bool needsSweep_ = false;
};

}  // namespace eng
