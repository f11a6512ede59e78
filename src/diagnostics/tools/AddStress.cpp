/*
 * Burns processor time on request, in a sequence on the main loop and in passes on worker threads.
 * Update compares each request flag with its running flag and starts or stops the side that
 * differs. Both sides share the deadline m_autoStopDate and clear their requests once it has
 * passed.
 */
#include "diagnostics/tools/AddStress.h"

#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {
// A steady clock never runs backwards, so changes to the system time cannot shift the deadline.
double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
// Keeps the compiler from dropping work whose results nobody reads.
std::atomic<float> gSink{0.0f};
}  // namespace

AddStress::AddStress() : now(SteadySeconds) {}

// The workers call back into this object, so they are stopped before its members go away.
AddStress::~AddStress() { StopWorkers(); }

void AddStress::calc(float value) {
  // 10 to the power 39 is beyond the range of float, about 3.4e38, so the sum is infinite; only
  // the effort matters.
  const float r = std::pow(10.0f, 39.0f) + std::tan(value) + std::cos(value) + std::pow(10.0f, 38.0f) + std::sin(value);
  gSink.store(r, std::memory_order_relaxed);
}

long AddStress::WorkerCount(int worker) const {
  // Also gives 0 before the first start, while m_cnts is still empty.
  if (worker < 0 || worker >= static_cast<int>(m_cnts.size())) return 0;
  std::lock_guard<std::mutex> lock(*m_syncs[static_cast<std::size_t>(worker)]);
  return m_cnts[static_cast<std::size_t>(worker)];
}

void AddStress::Update() {
  m_deltaTime.store(engine().clock().deltaTime());

  if (m_addStressOnMainLoop && !m_addingStressOnMainLoop) {
    // Starting either side moves the deadline for both.
    m_autoStopDate.store(now() + m_workTimeSec);
    calc(m_deltaTime.load());
    mMainLoad = StartSequence(_MainLoad());
  } else if (!m_addStressOnMainLoop && m_addingStressOnMainLoop) {
    StopSequence(mMainLoad);
    m_addingStressOnMainLoop = false;
  }

  if (m_addStressOnSubThread && !m_addingStressOnSubThread) {
    StopWorkers();  // a previous run that stopped itself is joined first
    m_autoStopDate.store(now() + m_workTimeSec);
    // Raised before the threads start, because a pass that reads false ends its worker.
    m_addingStressOnSubThread.store(true);
    m_syncs.clear();
    m_cnts.assign(static_cast<std::size_t>(m_createThreadCnt), 0);
    for (int i = 0; i < m_createThreadCnt; ++i) m_syncs.push_back(std::make_unique<std::mutex>());
    if (!m_threads.Start(m_createThreadCnt, [this](int worker) { return WorkerPass(worker); })) {
      // Taking back the request as well keeps Update from trying again every frame.
      m_addingStressOnSubThread.store(false);
      m_addStressOnSubThread = false;
    }
  } else if (!m_addStressOnSubThread && m_addingStressOnSubThread) {
    // Lowered before the stop, so passes still running see it and finish.
    m_addingStressOnSubThread.store(false);
    StopWorkers();
  }
}

eng::Sequence AddStress::_MainLoad() {
  m_addingStressOnMainLoop = true;
  while (true) {
    for (int i = 0; i < m_threadCalcCnt; ++i) calc(m_deltaTime.load());
    // Only the request is cleared here; the loop has no end of its own, and the next Update stops
    // the sequence.
    if (now() > m_autoStopDate.load()) m_addStressOnMainLoop = false;
    ++m_counter;
    co_await eng::NextFrame();
  }
}

// One round of work, whose result says whether the worker should go on. The first worker past the
// deadline clears the requests for both sides.
bool AddStress::WorkerPass(int worker) {
  std::mutex& sync = *m_syncs[static_cast<std::size_t>(worker)];
  if (m_addingStressOnSubThread.load() && now() > m_autoStopDate.load()) {
    std::lock_guard<std::mutex> lock(sync);
    m_addStressOnMainLoop = false;
    m_addStressOnSubThread = false;
    m_addingStressOnSubThread.store(false);
    return false;
  }
  std::this_thread::yield();
  {
    std::lock_guard<std::mutex> lock(sync);
    // Counted under this worker's own mutex, the one WorkerCount takes, so reading one count does
    // not hold up the other workers.
    ++m_cnts[static_cast<std::size_t>(worker)];
  }
  for (int i = 0; i < m_threadCalcCnt; ++i) calc(m_deltaTime.load());
  std::lock_guard<std::mutex> lock(sync);
  return m_addingStressOnSubThread.load();
}

void AddStress::StopWorkers() { m_threads.StopAll(); }

void AddStress::StopAll() {
  StopWorkers();
  m_addingStressOnSubThread.store(false);
  StopSequence(mMainLoad);
  m_addingStressOnMainLoop = false;
  eng::Log::Info("Stop Add Stress");
}

void AddStress::OnDisable() {
  // With nothing requested or running, there is nothing to stop or log.
  if (!m_addingStressOnMainLoop && !m_addingStressOnSubThread && !m_addStressOnMainLoop && !m_addStressOnSubThread) return;
  // Cleared so that the load does not start again by itself when the component is next enabled.
  m_addStressOnMainLoop = false;
  m_addStressOnSubThread = false;
  StopAll();
}

void AddStress::OnDestroy() {
  m_addStressOnMainLoop = false;
  m_addStressOnSubThread = false;
  StopAll();
}
