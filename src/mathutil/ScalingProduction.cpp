/*
 * Start takes the rest scale that Update swings around, so a scale set elsewhere later is
 * overwritten by the next Update.
 */
#include "mathutil/ScalingProduction.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

void ScalingProduction::Start() {
  mDefScale = transform().localScale();
  mScalingTime = 0.0f;
}

void ScalingProduction::Update() {
  mScalingTime += engine().clock().deltaTime();
  transform().SetLocalScale(mDefScale + std::sin(mScalingTime * mScalingSpeed) * mScalingSize);
}
