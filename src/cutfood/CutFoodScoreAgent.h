#pragma once
// Counts the slices of a food in the shared score model, and counts a whole
// food as missed when it drops below the bottom of the main camera's view.
#include "cutfood/CutFoodSliceHandler.h"
#include "core/ComponentExtension.h"
#include "platform/engine/Ref.h"

namespace eng {
class Camera;
}

class CutFoodScoreAgent : public ComponentExtension, public CutFoodSliceHandler {
 public:
  bool isResultOfSlice = false;  // this object is itself a piece

  void Start() override;
  void Update() override;
  void OnSliced(const std::vector<eng::GameObject*>& pieces) override;
  void CopyTo(eng::GameObject& piece) const override;

 private:
  eng::Ref<eng::Camera> mainCamera;
  bool wasBelowBottom = true;  // so a food made below the view is not counted at once
};
