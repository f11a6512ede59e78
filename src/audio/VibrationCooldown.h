#pragma once
// Runs the vibration cool-down down once a frame, before the game's own
// calls, so a pulse asked for 0.05 s ago is allowed again.
#include "audio/VibrationManager.h"
#include "platform/engine/EngineService.h"

class VibrationCooldown : public eng::EngineService {
 public:
  void BeginFrame(eng::Engine&) override { VibrationManager::UpdateInterval(); }
};
