#pragma once
// One record per pen kind, and the current wave's pen values.
#include <memory>

#include "platform/engine/Resources.h"

struct PenData {
  bool isInWave = false;
  int inWave = 0;
  int outWave = 0;
  std::shared_ptr<const eng::Template> penObj;
};

struct PenStatus {
  float length = 0.0f;
  float height = 0.0f;
  float speed = 0.0f;  // the downward force given to a released pen
  PenStatus() = default;
  PenStatus(float _length, float _height, float _speed) : length(_length), height(_height), speed(_speed) {}
};

// The pen kinds, DROP_0 to DROP_29.
enum class PEN : int { DROP_0 = 0, MAX = 30 };
