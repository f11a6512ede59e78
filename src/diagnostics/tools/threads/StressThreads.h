#pragma once
// Worker threads for the CPU load generator, behind a seam: where the
// platform has no threads (a browser build) Start refuses with a log line.
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class StressThreads {
 public:
  // One pass of a worker's loop; it returns false to stop every worker.
  using Pass = std::function<bool(int worker)>;

  StressThreads();
  ~StressThreads();  // stops and joins
  StressThreads(const StressThreads&) = delete;
  StressThreads& operator=(const StressThreads&) = delete;

  static bool Available();
  // Starts `count` workers running `pass` until one returns false or StopAll.
  bool Start(int count, Pass pass);
  // Asks every worker to stop and, from the main thread, waits for them.
  void StopAll();
  // From a worker: asks all to stop without waiting.
  void RequestStop() { stop_.store(true); }
  bool Running() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::atomic<bool> stop_{false};
};
