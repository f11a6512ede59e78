#pragma once
// A CPU load generator for trying the game on a busy device: load on the main
// thread (units of maths every frame) and on worker threads, each stopping by
// itself after m_workTimeSec seconds. Workers are the one place the game uses
// threads; each worker's counter is kept under its own lock.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "diagnostics/tools/threads/StressThreads.h"
#include "platform/engine/Component.h"
#include "platform/engine/Sequence.h"

class AddStress : public eng::Component {
 public:
  // Switches (scene or debug settings); the workers clear them on auto-stop.
  std::atomic<bool> m_addStressOnMainLoop{false};
  std::atomic<bool> m_addStressOnSubThread{false};
  float m_workTimeSec = 30.0f;
  int m_threadCalcCnt = 100;
  int m_createThreadCnt = 2;

  // Real seconds; a test may set its own clock (it is read from the workers too).
  std::function<double()> now;

  AddStress();
  ~AddStress() override;

  void Update() override;
  // Switched off with its object: no load runs on behind a screen that is gone.
  void OnDisable() override;
  void OnDestroy() override;

  // One unit of load on the given value.
  static void calc(float value);

  bool IsMainLoadRunning() const { return m_addingStressOnMainLoop; }
  bool IsWorkerLoadRunning() const { return m_addingStressOnSubThread.load(); }
  int MainLoopCounter() const { return m_counter; }
  // A worker's loop count, read under its lock.
  long WorkerCount(int worker) const;
  int WorkerTotal() const { return static_cast<int>(m_cnts.size()); }

 private:
  eng::Sequence _MainLoad();
  bool WorkerPass(int worker);
  void StopWorkers();
  void StopAll();

  std::atomic<double> m_autoStopDate{0.0};
  StressThreads m_threads;
  std::vector<std::unique_ptr<std::mutex>> m_syncs;
  std::vector<long> m_cnts;
  int m_counter = 0;
  bool m_addingStressOnMainLoop = false;
  std::atomic<bool> m_addingStressOnSubThread{false};
  std::atomic<float> m_deltaTime{0.0f};
  eng::SequenceHandle mMainLoad;
};
