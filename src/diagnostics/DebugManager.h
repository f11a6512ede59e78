#pragma once
// The master debug switch and the debug tools that hang off it. Off unless a
// scene or a test turns it on.
class DebugManager {
 public:
  static bool IsDebug() { return debugFlg; }
  static void SetDebug(bool on) { debugFlg = on; }

 private:
  static inline bool debugFlg = false;
};
