#include "platform/engine/SequenceRunner.h"

#include <exception>

#include "platform/engine/Log.h"

namespace eng {

namespace {
std::int64_t gSequenceFrame = 0;
constexpr double kTimeTolerance = 1e-5;
}  // namespace

std::int64_t CurrentSequenceFrame() { return gSequenceFrame; }
void SetCurrentSequenceFrame(std::int64_t frame) { gSequenceFrame = frame; }

void Sequence::promise_type::unhandled_exception() {
  // Failures are log lines, never crashes: the sequence simply ends.
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error(std::string("sequence ended by an exception: ") + e.what());
  } catch (...) {
    Log::Error("sequence ended by an unknown exception");
  }
}

SequenceRunner::~SequenceRunner() {
  for (auto& s : slots_)
    if (s.handle) s.handle.destroy();
}

SequenceHandle SequenceRunner::Start(Component* owner, Sequence sequence) {
  Sequence::Handle h = sequence.Release();
  if (!h) return {};
  const std::uint64_t id = nextId_++;
  slots_.push_back({h, owner, id, false});
  Resume(slots_.size() - 1);
  // The slot may have moved or died while the body ran.
  for (const auto& s : slots_)
    if (s.id == id && !s.dead) return {id};
  return {};
}

void SequenceRunner::Resume(std::size_t index) {
  Sequence::Handle h = slots_[index].handle;
  const std::uint64_t id = slots_[index].id;
  h.promise().wait = WaitKind::None;
  ++running_;
  h.resume();
  --running_;
  if (h.done()) {
    // Find again by id: the vector may have grown while the body ran.
    for (auto& s : slots_)
      if (s.id == id) {
        s.dead = true;
        needsSweep_ = true;
        break;
      }
  }
  if (running_ == 0 && needsSweep_) Sweep();
}

void SequenceRunner::Stop(SequenceHandle handle) {
  if (!handle) return;
  for (auto& s : slots_)
    if (s.id == handle.id && !s.dead) {
      s.dead = true;
      needsSweep_ = true;
    }
  if (running_ == 0) Sweep();
}

void SequenceRunner::StopAll(const Component* owner) {
  for (auto& s : slots_)
    if (s.owner == owner && !s.dead) {
      s.dead = true;
      needsSweep_ = true;
    }
  if (running_ == 0) Sweep();
}

bool SequenceRunner::IsRunning(SequenceHandle handle) const {
  for (const auto& s : slots_)
    if (s.id == handle.id) return !s.dead;
  return false;
}

std::size_t SequenceRunner::RunningCount() const {
  std::size_t n = 0;
  for (const auto& s : slots_) n += s.dead ? 0 : 1;
  return n;
}

void SequenceRunner::Advance(std::int64_t frame, float scaledDelta, float unscaledDelta) {
  gSequenceFrame = frame;
  const std::size_t count = slots_.size();  // started during this pass wait for the next frame
  // Ended sequences are swept after the pass, not inside it: a sweep would
  // move the slots this loop walks by index.
  ++running_;
  for (std::size_t i = 0; i < count; ++i) {
    if (slots_[i].dead) continue;
    auto& p = slots_[i].handle.promise();
    if (p.suspendedFrame >= frame) continue;
    bool ready = false;
    switch (p.wait) {
      case WaitKind::None: ready = true; break;
      case WaitKind::ScaledSeconds:
        p.remaining -= scaledDelta;
        ready = p.remaining <= kTimeTolerance;
        break;
      case WaitKind::UnscaledSeconds:
        p.remaining -= unscaledDelta;
        ready = p.remaining <= kTimeTolerance;
        break;
      case WaitKind::Frames:
        p.remaining -= 1.0;
        ready = p.remaining <= 0.0;
        break;
      case WaitKind::EndOfFrame: break;
      case WaitKind::Condition: ready = !p.condition || p.condition(); break;
    }
    if (ready && !slots_[i].dead) Resume(i);
  }
  --running_;
  if (needsSweep_ && running_ == 0) Sweep();
}

void SequenceRunner::AdvanceEndOfFrame(std::int64_t frame) {
  gSequenceFrame = frame;
  const std::size_t count = slots_.size();
  ++running_;  // swept after the pass, as above
  for (std::size_t i = 0; i < count; ++i) {
    if (slots_[i].dead) continue;
    auto& p = slots_[i].handle.promise();
    // A wait for the end of the frame asked during the end of the frame means the next one.
    if (p.wait == WaitKind::EndOfFrame && !(p.suspendedFrame > frame)) {
      Resume(i);
    }
  }
  --running_;
  if (needsSweep_ && running_ == 0) Sweep();
}

void SequenceRunner::Sweep() {
  needsSweep_ = false;
  std::size_t out = 0;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].dead) {
      slots_[i].handle.destroy();
    } else {
      slots_[out++] = slots_[i];
    }
  }
  slots_.resize(out);
}

}  // namespace eng

