/*
 * Runs the load on real threads that share one stop flag, so a pass returning false in one worker
 * ends the loops of all of them after their current pass.
 */
#include "diagnostics/tools/threads/StressThreads.h"

#include <thread>

struct StressThreads::Impl {
  std::vector<std::thread> workers;
};

StressThreads::StressThreads() : impl_(std::make_unique<Impl>()) {}
StressThreads::~StressThreads() { StopAll(); }

bool StressThreads::Available() { return true; }

bool StressThreads::Start(int count, Pass pass) {
  // The old workers must be joined before the flag is cleared, or they would carry on.
  StopAll();
  stop_.store(false);
  for (int i = 0; i < count; ++i)
    impl_->workers.emplace_back([this, i, pass] {
      while (!stop_.load()) {
        if (!pass(i)) stop_.store(true);
      }
    });
  return true;
}

void StressThreads::StopAll() {
  stop_.store(true);
  for (std::thread& t : impl_->workers)
    if (t.joinable() && t.get_id() != std::this_thread::get_id()) t.join();
  impl_->workers.clear();
}

bool StressThreads::Running() const { return !impl_->workers.empty() && !stop_.load(); }
