#pragma once
// Timed sequences: coroutines owned by a component, written as straight-line
// code with waits between the steps.
//
//   eng::Sequence Hand::_Dip() {
//     co_await eng::WaitSeconds(0.3f);   // game time: stands still at time scale 0
//     ...
//   }
//   StartSequence(_Dip());
//
// A sequence runs at once up to its first wait. A wait begun in one frame is
// first checked in the next (so WaitSeconds(1) at 60 fps takes exactly 60
// frames). A sequence ends when its body returns, when it is stopped by handle,
// when its component is destroyed or when its object is deactivated.
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/engine/Coroutine.h"

namespace eng {

enum class WaitKind : std::uint8_t { None, ScaledSeconds, UnscaledSeconds, Frames, EndOfFrame, Condition };

class Sequence {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double remaining = 0.0;
    std::int64_t suspendedFrame = -1;
    std::function<bool()> condition;

    Sequence get_return_object() { return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  // Hands the coroutine over to the engine's runner.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

// The frame number that waits record; the engine sets it as each frame begins.
std::int64_t CurrentSequenceFrame();
void SetCurrentSequenceFrame(std::int64_t frame);

namespace detail {
struct WaitAwaiter {
  WaitKind kind;
  double amount;
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) {
    auto& p = h.promise();
    p.wait = kind;
    p.remaining = amount;
    p.condition = std::move(condition);
    p.suspendedFrame = CurrentSequenceFrame();
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Seconds of scaled game time: does not advance while the time scale is 0.
inline detail::WaitAwaiter WaitSeconds(float seconds) { return {WaitKind::ScaledSeconds, seconds, {}}; }
// Seconds of real time, ignoring the time scale (fades during a pause).
inline detail::WaitAwaiter WaitUnscaledSeconds(float seconds) { return {WaitKind::UnscaledSeconds, seconds, {}}; }
// One frame (or n frames).
inline detail::WaitAwaiter NextFrame(int frames = 1) { return {WaitKind::Frames, static_cast<double>(frames), {}}; }
// The end of this frame, after rendering.
inline detail::WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0.0, {}}; }
// Until the condition holds; checked once a frame.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {WaitKind::Condition, 0.0, std::move(condition)};
}

// Identifies a running sequence so it can be stopped; empty when 0.
struct SequenceHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const SequenceHandle&) const = default;
};

}  // namespace eng
