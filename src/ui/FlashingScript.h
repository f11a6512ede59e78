#pragma once
// Blinks its object: shown for one interval, hidden for the next, for as long
// as it is enabled. The tween package runs a value from 0 to 1 and back;
// at 1 the object's renderer hides, at 0 it shows.
#include "core/ComponentExtension.h"

class FlashingScript : public ComponentExtension {
 public:
  float INTERVAL_FLASHING_TIME = 1.0f;

  void OnEnable() override;
  void OnDisable() override;
  void UpdateHandler(float value);
};
