#pragma once
// Removes its object after a number of seconds of game time.
#include "core/ComponentExtension.h"

class TimedRemoval : public ComponentExtension {
 public:
  float lifetime = 0.0f;
  void Start() override;
};
