#pragma once
// An object that exists only in debug mode: outside it, the object is
// switched off and parked far above the screen.
#include "platform/engine/Component.h"

class DebugObject : public eng::Component {
 public:
  static constexpr float HIDDEN_Y = 2000.0f;
  void Awake() override;
};
