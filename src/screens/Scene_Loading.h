#pragma once
#include "platform/engine/Component.h"

// The boot scene's one component: opens the main scene at once.
class Scene_Loading : public eng::Component {
 public:
  static inline const char* const MAIN_SCENE = "Scene_Main";
  void Awake() override;
};
