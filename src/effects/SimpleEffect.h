#pragma once
// An effect object that removes itself lifeTime seconds after it starts.
#include "frame/base/ComponentExtension.h"

class SimpleEffect : public ComponentExtension {
 public:
  float lifeTime = 1.0f;  // scene setting
  void Start() override;
};
