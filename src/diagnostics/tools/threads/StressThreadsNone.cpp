/*
 * Keeps the same interface where threads are not available: Start returns false without ever
 * calling the pass, and Running stays false, so callers need no separate path.
 */
#include "diagnostics/tools/threads/StressThreads.h"

#include "platform/engine/Log.h"

struct StressThreads::Impl {};

StressThreads::StressThreads() : impl_(std::make_unique<Impl>()) {}
StressThreads::~StressThreads() = default;

bool StressThreads::Available() { return false; }

bool StressThreads::Start(int, Pass) {
  eng::Log::Warning("AddStress: this build has no threads; the worker load stays off");
  return false;
}

void StressThreads::StopAll() { stop_.store(true); }

bool StressThreads::Running() const { return false; }
