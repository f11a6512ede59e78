#pragma once
// How one tween runs: its length, delay, curve, looping, clock and callbacks.
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/tween/easing/EaseType.h"

namespace eng::tween {

enum class LoopType {
  None,      // once, then the completion call and the tween is gone
  Loop,      // again and again from the start
  PingPong,  // there and back again, for ever
};

// The axes a move, scale or turn changes; the others keep their value.
struct Axes {
  std::optional<float> x = std::nullopt, y = std::nullopt, z = std::nullopt;
};

struct TweenOptions {
  float time = 1.0f;   // seconds of one run (one leg of a ping-pong)
  float delay = 0.0f;  // seconds before it starts, on the same clock
  easing::EASE_TYPE ease = easing::EASE_TYPE::easeOutExpo;
  LoopType loop = LoopType::None;
  bool ignoreTimeScale = false;  // run on real time, also while the game is paused
  bool isLocal = true;           // moves and turns in the parent's space, else in the world's

  // When the delay is over and the tween begins.
  std::function<void()> onStart;
  // Every step: the value of a value tween, the eased progress (0..1) of the others.
  std::function<void(float)> onUpdate;
  // At the end of every run; a looping tween goes on afterwards.
  std::function<void()> onComplete;
};

// Names one running tween so it can be stopped; empty when 0.
struct TweenHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const TweenHandle&) const = default;
};

}  // namespace eng::tween
