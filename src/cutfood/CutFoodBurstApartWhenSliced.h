#pragma once
// Pushes the pieces of a cut apart, each away from their common middle.
#include "cutfood/CutFoodSliceHandler.h"
#include "core/ComponentExtension.h"

class CutFoodBurstApartWhenSliced : public ComponentExtension, public CutFoodSliceHandler {
 public:
  float burstForce = 100.0f;  // scene setting

  void OnSliced(const std::vector<eng::GameObject*>& pieces) override;
  void CopyTo(eng::GameObject& piece) const override;
};
