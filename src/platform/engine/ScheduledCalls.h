#pragma once
// Calls scheduled by name on a component ("invoke this in 1.5 s"), cancelled
// by name or all at once, run in scaled game time between frames.
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Component;

class ScheduledCalls {
 public:
  void Add(Component* owner, std::string name, float delay, float interval, bool repeat, std::function<void()> call);
  void Cancel(const Component* owner, const std::string& name);
  void CancelAll(const Component* owner);
  bool IsScheduled(const Component* owner, const std::string& name) const;
  void Advance(float scaledDelta);

 private:
  struct Call {
    Component* owner;  // not owning: calls die with their owner
    std::string name;
    double remaining;
    float interval;
    bool repeat;
    bool dead;
    std::function<void()> call;
  };
  std::vector<Call> calls_;
};

}  // namespace eng
