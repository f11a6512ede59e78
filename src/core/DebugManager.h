#pragma once
// The master debug switch and the on-screen debug text that goes with it.
// The switch is the process's (the program's --debug option turns it on
// before any scene exists); the component is the one instance in the main
// scene that shows the debug text while the switch is on and holds the
// per-flag switches. While it is on, the save data reads every skin as
// unlocked.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class DebugManager : public eng::Component {
 public:
  enum DEBUG_TYPE { MAX = 0 };

  static inline bool DEBUG = false;
  static inline bool DEBUG_LOG = false;

  std::vector<std::string> DEBUG_NAME;
  std::vector<bool> mDebugFlg;
  std::vector<std::string> mDebugValue;
  eng::Ref<eng::GameObject> mDebugText;  // the child named "DebugText"

  // The live instance, or nullptr.
  static DebugManager* Instance();

  // Type 0: the switch; another type: the switch and that type's flag.
  static bool IsDebug(int _type = MAX);
  static void SetDebug(bool on) { DEBUG = on; }
  static void DebugOff(int /*_type*/ = MAX) { DEBUG = false; }
  static void ReverseDebugFlg() { DEBUG = !DEBUG; }
  static bool IsShowLog() { return DEBUG && DEBUG_LOG; }

  std::vector<bool>& gsDebugFlg() { return mDebugFlg; }
  std::vector<std::string>& gsDebugValue() { return mDebugValue; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static inline eng::Ref<DebugManager> instance;
};
