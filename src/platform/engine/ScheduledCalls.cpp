/*
 * Keeps a flat list of timed calls that Advance counts down and runs. Cancelling only marks
 * entries dead; Advance erases them after its loop, so a running call may cancel others without
 * shifting the indexes in use.
 */
#include "platform/engine/ScheduledCalls.h"

#include <algorithm>

namespace eng {

void ScheduledCalls::Add(Component* owner, std::string name, float delay, float interval, bool repeat,
                         std::function<void()> call) {
  calls_.push_back({owner, std::move(name), delay, interval, repeat, false, std::move(call)});
}

void ScheduledCalls::Cancel(const Component* owner, const std::string& name) {
  for (auto& c : calls_)
    if (c.owner == owner && c.name == name) c.dead = true;
}

void ScheduledCalls::CancelAll(const Component* owner) {
  for (auto& c : calls_)
    if (c.owner == owner) c.dead = true;
}

bool ScheduledCalls::IsScheduled(const Component* owner, const std::string& name) const {
  for (const auto& c : calls_)
    if (!c.dead && c.owner == owner && c.name == name) return true;
  return false;
}

void ScheduledCalls::Advance(float scaledDelta) {
  // Calls added while the loop runs are first counted down in the next Advance.
  const std::size_t count = calls_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (calls_[i].dead) continue;
    calls_[i].remaining -= scaledDelta;
    if (calls_[i].remaining > 1e-5) continue;
    if (calls_[i].repeat) {
      // Adding to the leftover keeps the rhythm: at -0.25 with an interval of 1, the next wait is
      // 0.75.
      calls_[i].remaining += calls_[i].interval > 0.0f ? calls_[i].interval : scaledDelta;
    } else {
      calls_[i].dead = true;
    }
    auto fn = calls_[i].call;  // the call may add calls and move the vector
    fn();
  }
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.dead; }), calls_.end());
}

}  // namespace eng
