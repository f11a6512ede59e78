#pragma once
// Where the slicer reports a cut: the guests' manager takes the share of the
// first piece, the HUD shows both pieces' shares. Components that do these
// implement the interfaces; the slicer finds them in the scene.
#include <glm/vec3.hpp>

class CutFoodCutReceiver {
 public:
  virtual ~CutFoodCutReceiver() = default;
  virtual void CutFood(int _no, int _resultPer) = 0;
};

class CutFoodShareDisplay {
 public:
  virtual ~CutFoodShareDisplay() = default;
  virtual void ShowEachFoodPercent(int _percent_0, int _percent_1, glm::vec3 _worldPos_0, glm::vec3 _worldPos_1) = 0;
};
