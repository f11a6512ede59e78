#pragma once
// An effect object that removes itself lifeTime seconds after it starts.
#include "core/ComponentExtension.h"

class SimpleEffect : public ComponentExtension {
 public:
  float lifeTime = 1.0f;  // scene setting
  void Start() override;
};
