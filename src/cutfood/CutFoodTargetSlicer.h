#pragma once
// The knife's cut: splits every food the swipe crossed, gives the pieces
// physics, measures the first piece's share of each food by volume and
// reports it to the guests' manager; in percent mode the HUD shows both
// pieces' shares half a second later.
#include <glm/vec3.hpp>

#include "cutfood/FoodObjectSlicer.h"
#include "core/ComponentExtension.h"
#include "platform/engine/Ref.h"

namespace eng {
class Camera;
}

class CutFoodTargetSlicer : public ComponentExtension {
 public:
  eng::Ref<eng::Camera> camera;  // scene setting
  int playerNo = -1;
  bool IsSplitSuccess = false;

  // Screen positions in device pixels; z is passed on unchanged.
  void Split(const glm::vec3& startScreenPos, const glm::vec3& endScreenPos);

 private:
  cutfood::FoodObjectSlicer slicer;
};
