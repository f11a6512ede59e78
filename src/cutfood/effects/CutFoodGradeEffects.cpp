/*
 * Plays the burst on every enabling, so switching the object back on replays it.
 */
#include "cutfood/effects/CutFoodGradeEffects.h"

void CutFoodGradeEffect::OnEnable() {
  if (auto* burst = effect.Get()) burst->Play();
}
